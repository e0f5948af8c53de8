#pragma once

#include "engine/storage/encoding.h"
#include "game/frame/save/system_data.h"
#include "game/frame/save/user_data.h"

namespace game::save_format {

/// The record as an [MS-NRBF] stream, followed by zero bytes up to 256 or the next power of two.
engine::Bytes Serialize(const SystemData& data);
engine::Bytes Serialize(const UserData& data);

/// The record that `stream` holds. Throws FormatError when it holds anything else.
template <typename Record>
Record Deserialize(engine::ByteView stream);

template <>
SystemData Deserialize(engine::ByteView stream);
template <>
UserData Deserialize(engine::ByteView stream);

}  // namespace game::save_format
