#pragma once

#include "engine/scene/SvgIcon.h"

#include <cstddef>
#include <memory>
#include <string>

namespace PVA::GUI {

// Reads an SVG document into the picture the renderer draws. The text may come from anywhere (an
// asset, a download), so it is bounded: a document too long or too deeply nested, one that is not
// well-formed XML, whose root is no <svg>, or whose size is absurd gives no picture and a reason.
class SvgXmlParser {
public:
    static constexpr std::size_t MaxDocumentBytes = 1 << 20;
    static constexpr int MaxDepth = 64;
    static constexpr float MaxSidePx = 8192;
    static constexpr float DefaultSidePx = 24;

    explicit SvgXmlParser(std::string xmlStr) : _xmlStr(std::move(xmlStr)) {}

    // The picture named `name`, or none; then Error() says why.
    std::shared_ptr<const engine::SvgIcon> GetSprite(std::string name = {});
    const std::string& Error() const { return error_; }

private:
    std::shared_ptr<const engine::SvgIcon> Fail(std::string reason);

    std::string _xmlStr;
    std::string error_;
};

} // namespace PVA::GUI
