// Playing a "Partner/Offer" through the device alone. Each takes the path of the offer's object, and throws
// when the game does not go along.
#pragma once

#include <string_view>

#include "support/user.h"

namespace test {

/// Runs until the machine on any object is in that state.
void AwaitState(TestGame& game, std::string_view path, std::string_view state);
/// Runs until Lirra holds the pose of her question about it, with the player looking at her.
void AwaitQuestion(TestGame& game, std::string_view offer);
/// Points at it, and awaits the question.
void PointAndListen(TestGame& game, std::string_view offer);
/// Points at it, nods, and runs until she has done it or the room has been left.
void AcceptOffer(TestGame& game, std::string_view offer);

}  // namespace test
