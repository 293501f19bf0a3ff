/*
 * Checks that the game's files are present, by a list kept at the resource root. The list must
 * itself be there, since it supplies the other names.
 */
#include "desktop/Resources.hpp"

#include <sstream>

#include "desktop/StartError.hpp"
#include "libraries/stage/files/Files.hpp"

namespace desktop {
namespace {

void require(const std::string& path) {
    if (!stage::isFile(path)) {
        throw StartError{ExitCode::Failure, "Vesko is not installed completely: " + path + " is missing"};
    }
}

} // namespace

void requireResources() {
    const std::string& root = stage::Files::instance().resourceRoot();
    const std::string list = root + "contents.txt";
    require(list);

    std::istringstream names{stage::readFile(list).bytes};
    // One path a line, relative to the root; a newline at the end adds no empty name.
    for (std::string name; std::getline(names, name);) {
        require(root + name);
    }
}

} // namespace desktop
