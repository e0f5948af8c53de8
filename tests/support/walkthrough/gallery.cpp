/*
 * Accepts the cranks' offers one after another; the prism's comes twice, for two separate turns.
 */
#include "support/walkthrough/gallery.h"

#include "support/walkthrough/offer.h"

namespace test {

void SolveGallery(TestGame& game) {
  AcceptOffer(game, "Cranks/Mirror/Offer");
  AcceptOffer(game, "Cranks/HalfMirror/Offer");
  AcceptOffer(game, "Cranks/Prism/Offer");
  AcceptOffer(game, "Cranks/Prism/Offer");
}

}  // namespace test
