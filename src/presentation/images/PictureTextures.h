#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
struct Texture;
} // namespace engine

namespace PVA::GUI {

// The decoded pictures that controls show from inline or stored base64 images. One texture per
// content hash and on-screen size is shared by every control showing it, decoded no larger than
// that size; it lives while a control shows it. The decoded bytes a layout may need are capped:
// a layout past the budget is refused before it is drawn, and a picture that would take the
// textures held past it is not decoded. Main thread only.
class PictureTextures {
public:
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{256} << 20;

    // The pixel box a control shows its picture in; cover fills the box (a panel's background is
    // cropped to it), otherwise the picture fits inside. Zero sides leave the picture its size.
    struct Fit {
        int width = 0;
        int height = 0;
        bool cover = false;
    };
    struct Result {
        std::shared_ptr<const engine::Texture> texture;
        // Past the budget: nothing was decoded.
        bool overBudget = false;
        // Why there is none, said for the first refusal of the budget after NewLayout; empty
        // when there is a texture.
        std::string refusal;
    };

    explicit PictureTextures(std::size_t budgetBytes = DefaultBudgetBytes) : budgetBytes_(budgetBytes) {}

    std::size_t BudgetBytes() const { return budgetBytes_; }
    void SetBudgetBytes(std::size_t bytes) { budgetBytes_ = bytes; }

    // The shared texture of the base64 picture at that fit, decoding it when none is held.
    Result FromBase64(const std::string& base64, Fit fit);
    // What FromBase64 would decode the picture to, in bytes, and its sharing key; none for a
    // picture whose header does not read.
    struct Need {
        std::string key;
        std::size_t bytes = 0;
    };
    static std::optional<Need> Estimate(const std::string& base64, Fit fit);
    // The bytes of the textures some control still holds.
    std::size_t HeldBytes();
    // Bytes as whole MB, or KB below one MB, rounded up.
    static std::string SizeText(std::size_t bytes);
    // A layout is about to be drawn: its first refusal of the budget is said again.
    void NewLayout() { refusalSaid_ = false; }

private:
    void Sweep();

    std::size_t budgetBytes_;
    bool refusalSaid_ = false;
    std::map<std::string, std::weak_ptr<const engine::Texture>> textures_;
};

} // namespace PVA::GUI
