/*
 * Builds the economy's long-lived objects on demand: a template pairs a prefab path with a
 * function that makes a detached object carrying one component. The list hands out pointers to
 * those templates, with ApplicationStart at the front.
 */
#include "content/EconomyObjects.h"

#include <memory>
#include <string>

#include "economy/AndroidAdBridge.h"
#include "economy/ApplicationStart.h"
#include "economy/FBAds.h"
#include "economy/PaymentController.h"
#include "economy/RewardedVideoAdScene.h"
#include "engine/GameObject.h"
#include "platform/MessageTargets.h"

namespace content {
namespace {

template <class C>
std::unique_ptr<engine::GameObject> Holder(std::string name) {
    // The caller owns the detached object through the unique_ptr until it passes it on.
    auto root = engine::GameObject::CreateDetached(std::move(name));
    root->AddComponent<C>();
    return root;
}

}  // namespace

const std::vector<const engine::Template*>& EconomyPersistentTemplates() {
    static const engine::Template start{"Prefabs/ApplicationStart",
                                        [] { return Holder<ApplicationStart>("ApplicationStart"); }};
    static const engine::Template payment{
        "Prefabs/PaymentController",
        [] { return Holder<PaymentController>(std::string(MessageTargets::kPaymentController)); }};
    static const engine::Template bridge{
        "Prefabs/AndroidAdBridge",
        [] { return Holder<AndroidAdBridge>(std::string(MessageTargets::kAdBridge)); }};
    static const engine::Template video{"Prefabs/RewardedVideoAdScene",
                                        [] { return Holder<RewardedVideoAdScene>("RewardedVideoAdScene"); }};
    static const engine::Template fbAds{"Prefabs/FBAds", [] { return Holder<FBAds>("FBAds"); }};
    // The list stores bare addresses, so the templates must be static too; as plain locals they
    // would dangle after the first call.
    static const std::vector<const engine::Template*> list{&start, &payment, &bridge, &video, &fbAds};
    return list;
}

}  // namespace content
