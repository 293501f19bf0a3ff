#include "libraries/stage/base/Object.hpp"

#include <vector>

#include "libraries/stage/base/Ref.hpp"

namespace stage {
namespace {

std::vector<Ref<Object>>& pooled() {
    static std::vector<Ref<Object>> objects;
    return objects;
}

} // namespace

void Object::destroy() const {
    // Destructors run callbacks, and those must neither find this object nor, by a passing `Ref`, delete it again.
    lifeline_.reset();
    references_ = 1;
    delete this;
}

void AutoreleasePool::add(Object* object) {
    pooled().emplace_back(object);
}

void AutoreleasePool::drain() {
    auto& objects = pooled();
    while (!objects.empty()) {
        // The list is whole again before the object goes, since its destructor may add to it.
        const Ref<Object> last = std::move(objects.back());
        objects.pop_back();
    }
}

bool AutoreleasePool::adopt(Object* fresh) {
    const Ref<Object> held = fresh;
    if (!fresh->init()) {
        return false;
    }
    add(fresh);
    return true;
}

} // namespace stage
