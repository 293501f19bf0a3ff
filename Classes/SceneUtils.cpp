#include "Classes/SceneUtils.hpp"

#include "libraries/stage/reader/SceneReader.hpp"
#include "libraries/stage/scene/Scene.hpp"

namespace vesko {

SceneUtils* SceneUtils::getInstance() {
    static SceneUtils instance;
    return &instance;
}

stage::Scene* SceneUtils::openScene(const char* fileName) const {
    stage::Scene* scene = stage::SceneReader{stage::LoaderLibrary::shared()}.readScene(fileName);
    if (scene) {
        scene->children().front()->setTag(RootTag);
    }
    return scene;
}

stage::Node* SceneUtils::openNode(const char* fileName) const {
    return stage::SceneReader{stage::LoaderLibrary::shared()}.read(fileName);
}

} // namespace vesko
