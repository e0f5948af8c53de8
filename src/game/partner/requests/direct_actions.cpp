/*
 * Each action looks up the one Partner when it runs and is done within that call. With no partner,
 * nothing happens apart from the warning that WarpPartner logs.
 */
#include "game/partner/requests/direct_actions.h"

#include "game/partner/partner.h"

namespace game {

void WarpPartner::Describe(engine::Fields<WarpPartner>& fields) {
  fields.Add("WarpTarget", &WarpPartner::WarpTarget_);
  fields.Shorthand("WarpTarget");
}

void WarpPartner::Act() {
  const Ref<Object> target = WarpTarget_.Value();
  if (!target) return Log::Warning("WarpPartner={0}：ワープ位置が設定されていません。", OwnerName());
  if (!Partner::IsExists()) return Log::Warning("WarpPartner={0}：Partnerが存在しません。", OwnerName());
  const Ref<Partner> partner = Partner::Instance();
  partner->Owner().SetPositionAndRotation(target->Position(), target->Rotation());
  // Has to follow the move: IK, springs and cloth then start afresh at the new place, instead of
  // treating the jump as motion.
  partner->Reset();
}

void PartnerForceIdle::Act() {
  if (Partner::IsExists()) Partner::Instance()->ForceIdle(true);
}

void PartnerSetModelBinding::Describe(engine::Fields<PartnerSetModelBinding>& fields) {
  fields.Add("ModelType", &PartnerSetModelBinding::ModelType_);
  fields.Shorthand("ModelType");
}

void PartnerSetModelBinding::Act() {
  // SetModelBinding itself deals with a type that is already worn or has no model.
  if (Partner::IsExists()) Partner::Instance()->SetModelBinding(ModelType_);
}

}  // namespace game
