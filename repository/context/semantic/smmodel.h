#pragma once

// The client's view of the semantic model of one phase, system or diagram within a
// configuration version. It keeps one client object per repository semantic object it has
// handed out (found by the object's OBID) and owns them; while it lives, the broker
// implementation of its configuration version makes no idle probe of its server.

#include "foundation/containers/dictionary.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/rtti.h"
#include "foundation/containers/vtlist.h"
#include "repository/context/interfaces.h"
#include "repository/context/semantic/smmessages.h"
#include "repository/interfaces.h"

#include <memory>
#include <unordered_set>

namespace pim {

class SMObject;
class SMObjectFactory;
class SMType;

class SMModel : public virtual RTTI {
public:
    explicit SMModel(const ConfigVersion &configVersion);
    ~SMModel() override;
    SMModel(const SMModel &) = delete;
    SMModel &operator=(const SMModel &) = delete;

    void *castTo(const std::type_info &type) override;

    const ConfigVersion &getConfigVersion() const { return configVersion_; }
    virtual SMRepModel getRepModel() const = 0;
    // Made on first call through createObjectFactory; the model keeps it.
    SMObjectFactory *getObjectFactory();

    // A new, unbound object for the type: the factory's, else newObjectOfKind's.
    virtual SMObject *createObject(const SMType &type);
    // The list queries append: 0, or -1 when a message was raised (the list unchanged).
    virtual int getSMObjects(const SMType &type, VtList<SMObject> &list);
    virtual int getNamedSMObjects(const SMType &type, const Item &item, VtList<SMObject> &list);
    virtual int getQualifiedSMObjects(const SMType &type, const Item &qualifier, VtList<SMObject> &list);
    // The object of the type that the component defines; NIL takes the component type's
    // default type (181021 and null when there is none).
    virtual SMObject *getSMObject(const Component &component, const SMType &type);
    virtual SMObject *getSMObject(const Component &component);
    // Empty when a message was raised.
    virtual ORB_Sequence<String> getSMObjectNames(const SMType &type);
    virtual SMObjectFactory *createObjectFactory();

    // The client object of a repository object, made and kept on first request; null when
    // none can be made.
    SMObject *objectFor(const SMRepObject &repObject);
    // Appends the client objects of the answer when no message came since `before`: 0, else -1.
    int appendObjects(const ORB_Sequence<SMRepObject> &answer, int before, VtList<SMObject> &list);
    // The remote model, or null after 181040 when there is none to ask.
    SMRepModel askable() const;

    // The client objects kept, for tests and the scripting layer.
    int objectCount() const { return objects_.count(); }

protected:
    // A new node or connector of the model, by the type's object kind; null for neither.
    virtual SMObject *newObjectOfKind(const SMType &type);

    // The remote model through the version's corporate's factory; null after 120039 (no
    // version) or 181041 (no factory).
    template <class Version, class Create>
    static auto createRemote(const ConfigVersion &configVersion, const Version &version, const char *versionName,
                             Create create) -> decltype(create(SMFactory(), configVersion, version));

    // Releases the remote model after destroying it on the server.
    template <class Remote> static void destroyRemote(Remote &remote);

private:
    friend class SMObject;

    static std::uint32_t hashOf(const SMRepObject &object);
    static SMFactory factoryOf(const Corporate &corporate);

    ConfigVersion configVersion_;
    std::uint32_t implementationId_ = 0;
    bool pinned_ = false;
    std::unique_ptr<SMObjectFactory> factory_;
    Dictionary<SMRepObject, SMObject> objects_{hashOf, 2};
    // Every object made for this model, kept or not, to detach those that outlive it.
    std::unordered_set<SMObject *> members_;
};

template <class Version, class Create>
auto SMModel::createRemote(const ConfigVersion &configVersion, const Version &version, const char *versionName,
                           Create create) -> decltype(create(SMFactory(), configVersion, version))
{
    using Remote = decltype(create(SMFactory(), configVersion, version));
    if (!version) {
        ExceptionHandler::current()->raise(ERROR, smmessages::nullArgument) << versionName;
        return Remote();
    }
    const SMFactory factory = factoryOf(version->corporate());
    if (!factory) return Remote();
    return create(factory, configVersion, version);
}

template <class Remote> void SMModel::destroyRemote(Remote &remote)
{
    if (remote) remote->destroy();
    remote = Remote();
}

}  // namespace pim
