#pragma once

#include <string>

#include "engine/core/Bus.h"
#include "engine/core/Ref.h"

namespace Korvane {

struct TypeInfo;
template <class T>
class Fields;

/// What can be authored in an asset file: a data asset, a scene object or a component.
class Object : public Tracked {
public:
    virtual const std::string& Name() const = 0;

    /// The fields and operations of the object's class. Only objects made by the engine know theirs.
    const TypeInfo* Type() const { return type; }

    /// Runs once on what was authored (not on copies), after every field of every asset has been read.
    /// Throw `InvalidData` to refuse the values; the loader adds file and line.
    virtual void OnLoaded() {}

protected:
    /// Sends `record` to all its handlers, with this object as the sender. Returns how many of them acted.
    template <class Record>
    int Broadcast(Record record) const {
        return Bus::Instance().Broadcast(this, std::move(record));
    }

    /// Puts `question` to all its handlers and returns the answers of those that had one.
    template <class Response, class Question>
    std::vector<Answer<Response>> Ask(Question question) const {
        return Bus::Instance().Ask<Response>(this, std::move(question));
    }

private:
    friend struct TypeInfo;
    friend class SceneObject;

    const TypeInfo* type = nullptr;
};

template <class T>
bool Is(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace Korvane
