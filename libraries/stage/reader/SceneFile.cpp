/*
 * Reads a scene file and all that it includes into one tree of descriptions. `File::parse` fetches
 * the text and notes its line ends, `describe` walks the elements, and `include` opens a further
 * `File` whose root becomes the starting point of the including element. Each `File` points to its
 * includer, which stays alive on the stack meanwhile; that chain reveals cycles. Places are worked
 * out from positions in `text_`, so the buffer must stay put while the document is in use.
 */
#include "libraries/stage/reader/SceneFile.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace stage {
namespace {

/// Far beyond any screen, and well within the stack.
constexpr std::size_t MaxDepth = 64;

std::string pathOf(std::string_view name) {
    return fmt::format("scenes/{}.scene", name);
}

/// One file, parsed while the files that include it are open.
class File {
public:
    File(std::string path, const SceneSource& source, const File* includer, std::size_t rootDepth)
        : path_{std::move(path)}, source_{source}, includer_{includer}, rootDepth_{rootDepth} {}

    /// `wantedAt` takes the blame when the file is missing.
    NodeDescription parse(const Place& wantedAt) {
        auto text = source_(path_);
        if (!text) {
            throw SceneError{wantedAt, fmt::format("cannot read {}", path_)};
        }
        text_ = std::move(*text);
        // The line ends are collected before the parsing, which writes into the buffer and may
        // alter them.
        for (auto end = text_.find('\n'); end != std::string::npos; end = text_.find('\n', end + 1)) {
            lineEnds_.push_back(std::ptrdiff_t(end));
        }

        // Parsed in place, so that the address of a name tells its line.
        pugi::xml_document document;
        // The encoding is stated so that pugixml need not convert the text into another buffer,
        // where `placeOf` would subtract unrelated addresses.
        const auto result =
            document.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            throw SceneError{placeAt(result.offset), result.description()};
        }
        if (const auto second = document.first_child().next_sibling()) {
            throw SceneError{placeAt(second.offset_debug()), "a file has one root"};
        }
        return describe(document.first_child(), rootDepth_);
    }

private:
    Place placeAt(std::ptrdiff_t offset) const {
        return {path_, int(std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin()) + 1};
    }

    Place placeOf(pugi::xml_attribute attribute) const { return placeAt(attribute.name() - text_.data()); }

    NodeDescription describe(pugi::xml_node element, std::size_t depth) const {
        const Place place = placeAt(element.offset_debug());
        if (element.type() != pugi::node_element) {
            throw SceneError{place, "text outside an attribute"};
        }
        // The depth runs on through includes, so a long chain of files meets the same limit as one
        // deeply nested file.
        if (depth > MaxDepth) {
            throw SceneError{place, "nested too deeply"};
        }

        const auto included = element.attribute("include");
        // An included root supplies the first attributes and children. The element then puts its
        // own class and place over them and appends its own attributes, which are applied later
        // and so can override.
        NodeDescription node = included ? include(included, depth) : NodeDescription{};
        node.classKey = element.name();
        node.place = place;
        for (const auto attribute : element.attributes()) {
            // `element.attribute` finds the first of a name, so a repeated one differs from what
            // it returns.
            if (attribute != element.attribute(attribute.name())) {
                throw SceneError{placeOf(attribute), fmt::format("{} is given twice", attribute.name())};
            }
            if (attribute != included) {
                // The depth stored is that of this file's root and not of the element, because
                // bindings go to the root.
                node.attributes.push_back({attribute.name(), attribute.value(), placeOf(attribute), rootDepth_});
            }
        }
        for (const auto child : element.children()) {
            node.children.push_back(describe(child, depth + 1));
        }
        return node;
    }

    NodeDescription include(pugi::xml_attribute attribute, std::size_t depth) const {
        const std::string path = pathOf(attribute.value());
        // Only files still open count: two elements side by side may include the same file, but a
        // file that leads back to itself is caught.
        for (const File* open = this; open; open = open->includer_) {
            if (open->path_ == path) {
                throw SceneError{placeOf(attribute), fmt::format("{} includes itself", path)};
            }
        }
        // The included root takes the place of the including element, hence the same depth. The
        // result holds its own strings, so it may outlive this `File`.
        return File{path, source_, this, depth}.parse(placeOf(attribute));
    }

    std::string path_;
    const SceneSource& source_;
    const File* includer_;
    std::size_t rootDepth_;
    std::string text_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

} // namespace

SceneError::SceneError(const Place& place, std::string_view reason)
    : std::runtime_error{fmt::format("{}:{}: {}", place.file, place.line, reason)} {}

NodeDescription parseSceneFile(std::string_view name, const SceneSource& source) {
    const std::string path = pathOf(name);
    return File{path, source, nullptr, 0}.parse({path, 0});
}

} // namespace stage
