/*
 * Collects node loaders by class key, reads a scene file with them and, for a whole screen, fades
 * to a new scene around the root. The constructor registers the shared classes; `with` adds the
 * caller's own and returns the opener for chaining. The root's class is registered last, just
 * before `read`.
 */
#include "Classes/common/SceneOpener.hpp"

#include "Classes/common/MultilingualButton.hpp"
#include "Classes/common/MultilingualLabel.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/reader/SceneReader.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace vesko {
namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

SceneOpener::SceneOpener() : library_{stage::LoaderLibrary::withDefaults()} {
    with(jw::UiWidgetLoader::ClassKey, jw::UiWidgetLoader::loader());
    with(jw::UiLayoutLoader::ClassKey, jw::UiLayoutLoader::loader());
    with(jw::UiTextLoader::ClassKey, jw::UiTextLoader::loader());
    with(jw::UiButtonLoader::ClassKey, jw::UiButtonLoader::loader());
    with("ButtonEx", jw::GenericLoader<jw::detail::ButtonEx, jw::UiButtonLoader>::loader());
    with<MultilingualLabel>("MultilingualLabel");
    with<MultilingualButton>("MultilingualButton");
}

SceneOpener& SceneOpener::with(std::string_view classKey, stage::NodeLoader* loader) {
    library_.add(classKey, loader);
    return *this;
}

stage::Node* SceneOpener::read(std::string_view file) const {
    return stage::required(stage::SceneReader{library_}.read(file));
}

void SceneOpener::refuseRootOf(std::string_view file) {
    // `rootKey` gives "Menu" for "common/Menu". Without a slash, `rfind` gives `npos`, adding 1
    // wraps it to 0, and the whole name is the key.
    stage::logError("The root of the scene {} must be a {}", file, rootKey(file));
    throw stage::FatalError{};
}

void SceneOpener::fadeToSceneOf(stage::Node* root) {
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(root);
    stage::Director::instance().runScene(scene, FadeSeconds);
}

} // namespace vesko
