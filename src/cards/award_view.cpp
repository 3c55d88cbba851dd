/*
 * Loads the layout for the reward's type, lets its XItemAnything, or failing that its XItem, paint
 * the award, and sets position and scale last, so that they hold whatever the painting did to
 * them.
 */
#include "cards/award_view.h"

#include "cards/xitem.h"
#include "data/x_consts.h"
#include "framework/framework.h"

void CreateAwardView(const ItemPtr& award, Node& holder, Vec3 heroScale) {
    constexpr Vec3 KItemScale{0.45f};
    const std::string path = XConsts::Prefabs_Main + XConsts::GetItemPrefabNameStr(award->type());
    const Ref<Node> view = BundleMgr::LoadBundleAsset(path, &holder);
    if (!view) return XDebug::LogErrorFormat("No {0}", path);

    if (const Ref<XItemAnything> goods = view->Get<XItemAnything>()) {
        goods->Refresh(award);
    } else {
        view->Get<XItem>()->RefreshEventStore(award);
    }
    view->SetLocalPosition(Vec3(0));
    view->SetLocalScale(award->type() == Msg::EHero ? heroScale : KItemScale);
}
