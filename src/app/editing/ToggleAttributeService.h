#pragma once

#include "engine/reactive/Disposable.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
struct AttributeChangeCommandData;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// Keeps radio buttons by their group tag, so that a group keeps a selected radio when its
// selected radio is moved to another group. Main thread only.
class ToggleAttributeService {
public:
    // One registered radio: the group it had when registered and the watch on its Group property.
    class ServiceData : public engine::IDisposable {
    public:
        ServiceData(const std::shared_ptr<Models::ControlModel>& model, std::string group, engine::Subscription watch);
        ~ServiceData() override;
        ServiceData(const ServiceData&) = delete;
        ServiceData& operator=(const ServiceData&) = delete;

        // None once disposed or once the control is gone.
        std::shared_ptr<Models::ControlModel> Model() const { return model_.lock(); }
        const std::string& Group() const { return group_; }
        void Dispose() override;

    private:
        std::weak_ptr<Models::ControlModel> model_;
        std::string group_;
        engine::Subscription watch_;
    };

    ToggleAttributeService() = default;
    ToggleAttributeService(const ToggleAttributeService&) = delete;
    ToggleAttributeService& operator=(const ToggleAttributeService&) = delete;

    // Registers a radio whose Group property has a non-empty Tag; anything else is ignored.
    void RegisterRadio(const std::shared_ptr<Models::ControlModel>& control);
    // Drops the first registration of a control with the same uid.
    void UnregisterRadio(const std::shared_ptr<Models::ControlModel>& control);
    // Check boxes keep no group.
    void RegisterCheckbox(const std::shared_ptr<Models::ControlModel>&) {}
    void UnregisterCheckbox(const std::shared_ptr<Models::ControlModel>&) {}

    std::size_t RegisteredRadioCount() const { return radiobuttons_.size(); }

private:
    void OnGroupChanged(const std::weak_ptr<Models::ControlModel>& radio, const Models::AttributeChangeCommandData& change);

    std::vector<std::unique_ptr<ServiceData>> radiobuttons_;
};

} // namespace PVA::Core::Services
