/*
 * Keeps the labels of a class box in step with a separate definition matrix. Text flows from
 * definition_ to the two lower labels through showDefinition, and back through commit while the
 * matrix is open. A non-null definitionInfo_ means open for editing; definitionRead_ means that a
 * load or a save has left its rows in definition_. Reading and opening both find the matrix by
 * className(), so several methods commit the name label first. Reading is held back while the
 * class is folded.
 */
#include "diagram/components/class/classsymbol.h"

#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/class/diagramcollection.h"
#include "diagram/components/class/diagraminfo.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/matrix/firow.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/objects/grnode.h"

#include <cstdlib>
#include <string>

namespace pim {

namespace {

const char *const foldProperty = "is_folded";
// The room a container keeps right of and above its content.
constexpr float containerMargin = 12;

}  // namespace

ClassSymbol::ClassSymbol(FIFileInfo *image, const CompFact *fact, GrNode *drawing)
    : CompartmentNode(image, fact, drawing)
{
    // The base's constructor could only build its own single compartment.
    createCompartments();
    folded_ = initialFold();
    showLowerCompartments(!folded_);
}

ClassSymbol::ClassSymbol(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : CompartmentNode(image, node, copy, fact, drawing)
{
    createCompartments();
}

ClassSymbol::~ClassSymbol()
{
    if (definitionInfo_) definitionInfo_->release();
}

void *ClassSymbol::castTo(const std::type_info &type)
{
    return castToSelfOr<ClassSymbol, CompartmentNode>(this, type);
}

// Reduces the setting to 0 or 1: "2" gives 1, while "yes" has no leading digits, so strtol returns
// 0 and the class starts open.
int ClassSymbol::initialFold()
{
    const Q5Var *setting = Q5Environment::current()->find("Q5_initial_fold", "cad");
    if (!setting) return 0;
    // Any number but 0 folds; 1 is what folding gives, which hasFoldState(1) asks about.
    return std::strtol(std::string(setting->value().view()).c_str(), nullptr, 10) != 0 ? 1 : 0;
}

void ClassSymbol::createCompartments()
{
    // The count has to be in place before the base call below builds the compartments.
    setCompartmentCount(3);
    if (type() == "cad_container") setMargins(containerMargin, containerMargin);
    CompartmentNode::createCompartments();
}

void ClassSymbol::showLowerCompartments(bool shown)
{
    setCompartmentShown(attributesCompartment, shown);
    setCompartmentShown(operationsCompartment, shown);
}

DiagramCollection *ClassSymbol::diagramCollection() const
{
    // Null also for a collection of another kind; opening, reading and closing each answer that
    // with -1.
    return dynamic_cast<DiagramCollection *>(collection());
}

void ClassSymbol::addLabel(FILabel *label)
{
    auto *drawn = dynamic_cast<EditorLabel *>(label);
    if (!drawn) return;
    const String &labelType = drawn->type();
    int compartment = nameCompartment;
    if (labelType == "name") {
        nameLabel_ = drawn;
    } else if (labelType == "attributes") {
        attributesLabel_ = drawn;
        compartment = attributesCompartment;
    } else if (labelType == "methods") {
        operationsLabel_ = drawn;
        compartment = operationsCompartment;
    } else {
        // A label of another type gets neither a compartment nor a verifier.
        return;
    }
    setLabel(compartment, drawn);
    if (compartment == nameCompartment) return;
    if (auto *verified = dynamic_cast<ExtVerifiedLabel *>(drawn)) verified->setVerifier(this);
}

void ClassSymbol::removeLabel(FILabel *label)
{
    // The held pointers are cleared before the base removes the label, because className, setTexts
    // and commit take a non-null pointer as a label they may use.
    for (EditorLabel **held : {&nameLabel_, &attributesLabel_, &operationsLabel_})
        if (*held && static_cast<FILabel *>(*held) == label) *held = nullptr;
    CompartmentNode::removeLabel(label);
}

String ClassSymbol::className() const
{
    if (!nameLabel_ || nameLabel_->itemRefs().isEmpty()) return String();
    return nameLabel_->itemRefs().first()->name();
}

void ClassSymbol::commitName()
{
    if (nameLabel_) nameLabel_->commitText();
}

void ClassSymbol::setTexts(const String &attributes, const String &operations)
{
    if (attributesLabel_) attributesLabel_->setText(attributes);
    if (operationsLabel_) operationsLabel_->setText(operations);
}

void ClassSymbol::containedComponents(VtList<FIComponent> &components, int &open)
{
    if (folded_) return;
    // An empty matrix is not opened and leaves the flag as it was. Opening comes before the walk
    // because editMatrix works on the same definition_ whose rows are listed below.
    if (open && !definition_.rows().isEmpty() && openDefinition() != 0) open = 0;
    for (FIRow *row = definition_.firstRow(); row; row = row->next()) {
        components.append(row);
        for (FICell *cell = row->firstCell(); cell; cell = cell->next()) components.append(cell);
    }
}

FRectangle ClassSymbol::boundingBox()
{
    return drawing()->boundingBox();
}

void ClassSymbol::commit()
{
    // The front box of a container, stored, would come back as the whole one: 12 lower and
    // smaller at each load.
    commitLabels();
    const FRectangle box = boundingBox();
    storePosition(box.origin);
    storeSize(box.width, box.height);
    // A matrix that was only read is left alone. Both labels are required since setContents
    // rebuilds all rows from the two texts together.
    if (definitionInfo_ && attributesLabel_ && operationsLabel_)
        definition_.setContents(attributesLabel_->text(), operationsLabel_->text());
    if (folded_)
        setProperty(foldProperty, "1");
    else
        removeProperty(foldProperty);
}

void ClassSymbol::prepare()
{
    addMissingLabels();
    // The presence of the property decides, not its value: even "0" would fold the class. That is
    // why commit removes it for an open class.
    folded_ = findProperty(foldProperty) ? 1 : 0;
    showLowerCompartments(!folded_);
    if (!folded_) {
        // Rows already in memory are shown again without a second load; this also fills labels
        // that addMissingLabels has just made.
        if (definitionRead_ || definitionInfo_)
            showDefinition();
        else
            readDefinition();
    }
    CompartmentNode::prepare();
}

int ClassSymbol::adoptGeometry(EGraphNode *other)
{
    const int adopted = CompartmentNode::adoptGeometry(other);
    auto *replaced = rttiCast<ClassSymbol>(other);
    if (replaced && replaced->definitionInfo_) {
        // Commits this symbol's name so that className() below can put it into the message.
        commitName();
        ExceptionHandler::current()->raise(ERROR, componentmessages::definitionOpenOnReplace) << className();
        return -1;
    }
    if (replaced) {
        folded_ = replaced->folded_;
        // Stops at the shorter list: with 3 compartments here and 1 in the replaced node, only the
        // first is copied.
        for (int k = 0; k < compartments().count() && k < replaced->compartments().count(); ++k)
            setCompartmentShown(k, replaced->compartments()[k]->shown);
    }
    commitName();
    readDefinition();
    // Needed although readDefinition shows what it loads: it returns early when the matrix was
    // read before, is open, or the class is folded.
    showDefinition();
    resizeToLabels(2);
    return adopted;
}

// Expects 0 or 1, because hasFoldState compares exactly: a stored 2 would match neither state. The
// box is hidden under its old fold and shown under the new one, so folded_ must change between the
// two calls.
void ClassSymbol::setFoldState(int folded)
{
    if (folded_ == folded) return;
    const int wasShown = shown();
    if (wasShown) hide();
    folded_ = folded;
    showLowerCompartments(!folded_);
    if (!folded_) {
        // Runs after folded_ is cleared, since readDefinition does nothing while folded. A class
        // unfolded for the first time gets its texts here.
        commitName();
        readDefinition();
    }
    if (wasShown) show();
    resizeToLabels(1);
}

int ClassSymbol::verify(const String &labelType, const String &text)
{
    if (!definitionInfo_) return 0;
    // The checkers return 0 for success and this method 1, hence the inversion. Any type but
    // "attributes" is checked as operations, which suffices as addLabel sets the verifier on the
    // two lower labels only.
    if (labelType == "attributes") return ClassDefMatrix::checkAttributes(text) == 0 ? 1 : 0;
    return ClassDefMatrix::checkOperations(text) == 0 ? 1 : 0;
}

int ClassSymbol::isReadOnly()
{
    return openDefinition() == 0 ? 0 : 1;
}

int ClassSymbol::openDefinition()
{
    // Repeated calls are cheap and raise no second message, so isReadOnly and containedComponents
    // can ask freely.
    if (definitionInfo_) return 0;
    commitName();
    const String name = className();
    if (name.isEmpty()) {
        ExceptionHandler::current()->raise(ERROR, componentmessages::classWithoutName);
        return -1;
    }
    DiagramCollection *diagram = diagramCollection();
    if (!diagram) return -1;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::openingDefinition) << name << diagram->fileType();
    definitionInfo_ = diagram->editMatrix(&definition_, name);
    // On failure definitionInfo_ is null again, so the class still counts as not open and a later
    // call tries anew.
    if (!definitionInfo_) return -1;
    showDefinition();
    return 0;
}

int ClassSymbol::readDefinition()
{
    if (definitionRead_ || definitionInfo_ || folded_) return 0;
    const String name = className();
    // A missing name is no error here, unlike in openDefinition: a class not yet named simply has
    // nothing to show.
    if (name.isEmpty()) return 0;
    DiagramCollection *diagram = diagramCollection();
    if (!diagram || diagram->loadMatrix(&definition_, name) != 0) return -1;
    showDefinition();
    // Set only after a successful load, so a failed one is tried again at the next prepare or
    // unfold.
    definitionRead_ = 1;
    return 0;
}

void ClassSymbol::showDefinition()
{
    // getContents appends, so both strings must start empty.
    String attributes;
    String operations;
    definition_.getContents(attributes, operations);
    setTexts(attributes, operations);
}

int ClassSymbol::closeDefinition()
{
    if (!definitionInfo_) return 0;
    DiagramCollection *diagram = diagramCollection();
    // When finishing fails definitionInfo_ is kept, and the class stays open with its edits.
    if (!diagram || diagram->finishMatrix(definitionInfo_) != 0) return -1;
    definitionInfo_ = nullptr;
    // The saved rows stay in the image: they are what a read would show.
    definitionRead_ = 1;
    return 0;
}

void ClassSymbol::detachDefinition()
{
    // The texts are saved before setTexts empties the labels. Clearing definitionRead_ then lets
    // the next readDefinition load the matrix of whatever name the class has by that time.
    keptAttributes_ = attributesLabel_ ? attributesLabel_->text() : String();
    keptOperations_ = operationsLabel_ ? operationsLabel_->text() : String();
    hadDefinition_ = definitionInfo_ ? 1 : 0;
    setTexts(String(), String());
    definitionRead_ = 0;
    if (definitionInfo_) {
        definitionInfo_->release();
        definitionInfo_ = nullptr;
    } else {
        definition_.clear();
    }
}

int ClassSymbol::reattachDefinition()
{
    // Opening comes first because it shows the matrix's own texts, which the kept ones then
    // replace. For a reopened matrix the readDefinition below returns at once; otherwise it loads
    // again, as detachDefinition cleared definitionRead_.
    if (hadDefinition_ && openDefinition() != 0) return -1;
    setTexts(keptAttributes_, keptOperations_);
    commitName();
    readDefinition();
    return 0;
}

void ClassSymbol::appendOpenDefinition(ORB_Sequence<Diagram> &files) const
{
    // An open matrix without edits is left out. The index count() is one past the last element, so
    // with 2 files the new one goes to index 2.
    if (definitionInfo_ && definitionInfo_->isEdited())
        files.elementAt(files.count(), 1) = Diagram(definitionInfo_->matrix());
}

}  // namespace pim
