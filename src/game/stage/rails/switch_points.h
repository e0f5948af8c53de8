// The pieces that choose between other pieces. They choose when a path is built, not when a train passes.
#pragma once

#include <optional>

#include "game/stage/rails/connectable_object.h"

namespace game {

/// Stands in for the piece that it has selected: it has that piece's points, and goes on where that goes on.
class SwitchPoint : public ConnectableObject {
 public:
  /// The piece chosen at the last Connect that could choose one.
  Ref<ConnectableObject> CurrentSelectRail() const { return CurrentSelectRail_; }
  std::vector<Vector3> GetPoints(bool use_world_space) const final;

 protected:
  /// None keeps the last selection. With no selection at all the track ends here.
  void Select(Ref<ConnectableObject> chosen);

 private:
  bool IsSelectedBy(const ConnectableObject* piece) const;
  virtual void WarnOfNoSelection() const = 0;

  Ref<ConnectableObject> CurrentSelectRail_;
};

/// A two-way switch point.
class BranchRail : public SwitchPoint {
 public:
  /// The two ways on for a path that comes from one piece.
  struct ConnectRailInfo {
    static void Describe(engine::Fields<ConnectRailInfo>& fields);

    Ref<ConnectableObject> ConnectInRail;
    Ref<ConnectableObject> SwitchOffOutRail;
    Ref<ConnectableObject> SwitchOnOutRail;
  };

  static void Describe(engine::Fields<BranchRail>& fields);

  bool BranchSwitchOn() const { return BranchSwitchOn_; }
  void SetRailSwitchOn(bool on) { BranchSwitchOn_ = on; }
  bool ToggleSwitchWhenPassing() const { return ToggleSwitchWhenPassing_; }
  const std::vector<ConnectRailInfo>& ConnectRailList() const { return ConnectRailList_; }

  void Connect(ConnectableObject& connect_in_object) override;

 private:
  void WarnOfNoSelection() const override;

  bool BranchSwitchOn_ = false;
  bool ToggleSwitchWhenPassing_ = false;
  std::vector<ConnectRailInfo> ConnectRailList_;
};

/// A switch point with any number of ways.
class MultiBranchRail : public SwitchPoint {
 public:
  /// The ways on for a path that comes from one piece.
  struct ConnectRailInfo {
    static void Describe(engine::Fields<ConnectRailInfo>& fields);

    Ref<ConnectableObject> ConnectInRail;
    int32_t CurrentRailIndex = 0;
    std::vector<Ref<ConnectableObject>> ConnectOutRailList;
  };

  static void Describe(engine::Fields<MultiBranchRail>& fields);

  const std::vector<std::optional<ConnectRailInfo>>& ConnectRailInfoList() const {
    return ConnectRailInfoList_;
  }
  /// A bad index is an error, and changes nothing.
  void SetConnectOutRailIndex(int32_t list_index, int32_t rail_index);

  void Connect(ConnectableObject& connect_in_object) override;

 private:
  void WarnOfNoSelection() const override;

  std::vector<std::optional<ConnectRailInfo>> ConnectRailInfoList_;
};

}  // namespace game
