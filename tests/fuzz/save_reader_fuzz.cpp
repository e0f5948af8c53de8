// Feeds arbitrary bytes to the reader of saved records. It must refuse them with a FormatError, or answer a
// record that survives being written and read again.

#include <cstdlib>

#include "game/frame/save/format/record_format.h"
#include "game/frame/save/format/wire.h"

namespace {

using namespace game::save_format;

template <typename Record>
void Check(engine::ByteView stream) {
  Record record;
  try {
    record = Deserialize<Record>(stream);
  } catch (const FormatError&) {
    return;
  }
  if (Deserialize<Record>(Serialize(record)) != record) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check<game::SystemData>({data, size});
  Check<game::UserData>({data, size});
  return 0;
}
