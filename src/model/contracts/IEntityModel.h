#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "model/enums/EntityType.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

class IEntityModel;

// Executed with a node when it is disposed.
using EntityDisposedCommand = engine::ReactiveCommand<std::shared_ptr<IEntityModel>>;

// Every node of the model tree: layouts, widgets, controls, properties and attributes. Nodes are
// always owned by shared pointers; parents hold their children, children know their parent weakly.
class IEntityModel : public std::enable_shared_from_this<IEntityModel> {
public:
    virtual ~IEntityModel() = default;

    virtual const std::string& Uid() const = 0;
    virtual void SetUid(std::string uid) = 0;
    virtual bool IsDisposed() const = 0;
    virtual const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const = 0;
    virtual void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) = 0;
    virtual void SetParent(const std::shared_ptr<IEntityModel>& parent) = 0;
    virtual void AddChild(const std::shared_ptr<IEntityModel>& child) = 0;
    virtual void RemoveChild(const std::shared_ptr<IEntityModel>& child) = 0;
    virtual int GetChildrenCount() const = 0;
    // The node itself when its uid matches, else the first matching descendant, else null.
    virtual std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) = 0;
    virtual std::shared_ptr<IEntityModel> GetParent() const = 0;
    virtual std::vector<std::shared_ptr<IEntityModel>> GetChildren() const = 0;
    virtual EntityType GetEntityType() const = 0;
    virtual void Dispose() = 0;
};

} // namespace PVA::Core::Models
