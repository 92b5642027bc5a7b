#pragma once

// The Tcl classes of the knowledge bases: "DefLocKnowledgeDB" (abstract: «kb context
// levelPathText» loads the layers of a path of level identifiers) with "OpenKnowledgeDB" and
// "PropKnowledgeDB», each made with its name (a dotted path) and a ModuleHandler object:
// «kb definitions location» lists the definitions that apply at an OpenLocation or
// PropLocation (failing when the layers could not be brought up to date), «kb definition name»
// names one definition ("" for none or a group). Every definition a knowledge base reads is a
// Tcl object, valid until its layer is popped by the next reload. A load runs the definitions'
// promoters, which may delete the base: it goes once the load has ended.

#include "customize/knowledge/openknowledgedb.h"
#include "customize/knowledge/propknowledgedb.h"
#include "customize/tcl/deferreddeletion.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclClass;

class TclOpenKnowledgeDB : public OpenKnowledgeDB, public TclObject, public DeferredDeletion {
public:
    TclOpenKnowledgeDB(TclClass *cls, const char *name, ModuleHandler *modules);
    ~TclOpenKnowledgeDB() override;
    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override { return requestDelete(*this); }

    std::unique_ptr<OpenStrategy> createSearchStrategy(const String &name, const String &decompFlags,
                                                       const String &fileTypes) override;
    std::unique_ptr<OpenStrategy> createCrFileStrategy(const String &name, const String &qualItemSpec,
                                                       const String &fileNameSpec, const String &fileTypeSpec) override;
    std::unique_ptr<OpenStrategy> createCrSysStrategy(const String &name, const String &sysNameSpec,
                                                      const String &qualItemSpec, const String &fileNameSpec,
                                                      const String &fileTypeSpec) override;
    std::unique_ptr<OpenStrategy> createUserDefStrategy(const String &name, const String &procedure) override;
};

class TclPropKnowledgeDB : public PropKnowledgeDB, public TclObject, public DeferredDeletion {
public:
    TclPropKnowledgeDB(TclClass *cls, const char *name, ModuleHandler *modules);
    ~TclPropKnowledgeDB() override;
    void *castTo(const std::type_info &type) override;
    int deleteFromScript() override { return requestDelete(*this); }

    std::unique_ptr<PropDefinition> createPropDefinition(const String &name, const String &longName,
                                                         const String &ifClass, const String &ifOptions,
                                                         const std::vector<PropDefinition *> &members) override;
};

void registerKnowledgeBaseClasses();

}  // namespace pim
