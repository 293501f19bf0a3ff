/*
 * Makes a scene and, in its init step, gives it the window's size.
 */
#include "libraries/stage/scene/Scene.hpp"

#include "libraries/stage/scene/Director.hpp"

namespace stage {

Scene* Scene::create() {
    return make<Scene>();
}

bool Scene::init() {
    setContentSize(Director::instance().windowSize());
    return true;
}

} // namespace stage
