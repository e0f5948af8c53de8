#pragma once

#include <vector>

#include "game/frame/prelude.h"

namespace game {

/// A piece of track: it knows its own shape, and the piece that follows it.
class ConnectableObject : public engine::Component {
 public:
  /// The piece that the path last came from.
  Ref<ConnectableObject> ConnectInObject() const { return ConnectInObject_; }
  void SetConnectInObject(Ref<ConnectableObject> piece) { ConnectInObject_ = piece; }
  /// None ends the track.
  Ref<ConnectableObject> ConnectOutObject() const { return ConnectOutObject_; }
  void SetConnectOutObject(Ref<ConnectableObject> piece) { ConnectOutObject_ = piece; }
  /// Whether the train jumps to the start of this piece instead of travelling there.
  bool WarpOut() const { return WarpOut_; }
  void SetWarpOut(bool warp_out) { WarpOut_ = warp_out; }

  /// In the order of travel.
  virtual std::vector<Vector3> GetPoints(bool use_world_space) const = 0;
  /// Tells it that the path arrives from that piece. A switch point chooses its way here.
  virtual void Connect(ConnectableObject& connect_in_object) { ConnectInObject_ = &connect_in_object; }

 protected:
  Ref<ConnectableObject> ConnectInObject_;
  Ref<ConnectableObject> ConnectOutObject_;
  bool WarpOut_ = false;
};

}  // namespace game
