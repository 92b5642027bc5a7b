#pragma once

// The Tcl classes of the semantic models: SMModel (abstract) and SMPhaseModel, SMSystemModel,
// SMFileModel, made by scripts and deleted by their delete member, which also deletes the
// model's semantic objects and their commands. Every object a scripted model makes (its nodes,
// connectors and factory) is a Tcl object of its own. A model is not freed while a query of
// its own runs: a creator script that deletes it has the deletion take effect after the query.

#include "repository/context/semantic/smfilemodel.h"
#include "repository/context/semantic/smphasemodel.h"
#include "repository/context/semantic/smsystemmodel.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char smModelClassName[] = "SMModel";
inline constexpr char smPhaseModelClassName[] = "SMPhaseModel";
inline constexpr char smSystemModelClassName[] = "SMSystemModel";
inline constexpr char smFileModelClassName[] = "SMFileModel";

// What the three scripted models share: their queries in progress and a deletion put off.
class ScriptedModel {
public:
    virtual ~ScriptedModel() = default;

    // Held for the length of every query of the model or of its objects.
    class Query {
    public:
        // No hold for a model that is not a scripted one.
        explicit Query(SMModel *model);
        ~Query();
        Query(const Query &) = delete;
        Query &operator=(const Query &) = delete;

    private:
        ScriptedModel *model_;
    };

    // Deletes the model now, or once its last query ended.
    int requestDelete();

protected:
    virtual TclObject &tclObject() = 0;

private:
    int queries_ = 0;
    bool deleteAsked_ = false;
};

template <class Model> class TclSMModelOf : public Model, public TclObject, public ScriptedModel {
public:
    template <class Version> TclSMModelOf(TclClass *cls, const ConfigVersion &configVersion, const Version &version)
        : Model(configVersion, version), TclObject(cls, makeObjectName(cls->className().c_str()).c_str())
    {}
    ~TclSMModelOf() override { callDestructor(); }

    void *castTo(const std::type_info &type) override { return castToSelfOr<TclSMModelOf, Model>(this, type); }

    SMObjectFactory *createObjectFactory() override;
    int deleteFromScript() override { return requestDelete(); }

    inline static TclClass *tclClass = nullptr;

protected:
    SMObject *newObjectOfKind(const SMType &type) override;
    TclObject &tclObject() override { return *this; }
};

using TclSMPhaseModel = TclSMModelOf<SMPhaseModel>;
using TclSMSystemModel = TclSMModelOf<SMSystemModel>;
using TclSMFileModel = TclSMModelOf<SMFileModel>;

// The model a word names: 0; -1 after 210036 (no object) or 210037 (another class).
int findSMModel(const char *name, SMModel *&model);
int findSMPhaseModel(const char *name, SMPhaseModel *&model);
int findSMSystemModel(const char *name, SMSystemModel *&model);
int findSMFileModel(const char *name, SMFileModel *&model);

// SMModel, then its three subclasses.
void registerSMModelClasses();

}  // namespace pim
