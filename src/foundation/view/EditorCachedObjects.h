/*
 * Keeps four independent selections in static members, each with its own setter and getter. The
 * pointers share ownership, so a cached object stays alive until another one or null is cached in
 * its place. Setting one selection leaves the others alone, so the cached property need not belong
 * to the cached control. Nothing here locks, so use from several threads needs outside
 * synchronization.
 */
#pragma once

#include <memory>
#include <utility>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IControlModelPreset;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// The editor's remembered selection, written and read by the editor, its menus and panels.
class EditorCachedObjects {
public:
    static void CacheSelectedControl(std::shared_ptr<Models::ControlModel> control) { selectedControl_ = std::move(control); }
    static void CacheSelectedProperty(std::shared_ptr<Models::IProperty> property) { selectedProperty_ = std::move(property); }
    static void CacheSelectedAttribute(std::shared_ptr<Models::IAttribute> attribute) { selectedAttribute_ = std::move(attribute); }
    static void CacheSelectedPreset(std::shared_ptr<Models::IControlModelPreset> preset) { selectedPreset_ = std::move(preset); }

    // The getters return a reference to the static itself, null until something is cached. Copy
    // the shared_ptr to hold on to a selection across code that may cache another.
    static const std::shared_ptr<Models::ControlModel>& GetCachedSelectedControl() { return selectedControl_; }
    static const std::shared_ptr<Models::IProperty>& GetCachedSelectedProperty() { return selectedProperty_; }
    static const std::shared_ptr<Models::IAttribute>& GetCachedSelectedAttribute() { return selectedAttribute_; }
    static const std::shared_ptr<Models::IControlModelPreset>& GetCachedSelectedPreset() { return selectedPreset_; }

private:
    static inline std::shared_ptr<Models::ControlModel> selectedControl_;
    static inline std::shared_ptr<Models::IProperty> selectedProperty_;
    static inline std::shared_ptr<Models::IAttribute> selectedAttribute_;
    static inline std::shared_ptr<Models::IControlModelPreset> selectedPreset_;
};

} // namespace PVA::Core::Controllers
