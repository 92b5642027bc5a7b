/*
 * Turns the constant knowledge tables into facts in the process's base. Each public builder runs
 * its table through buildOnce, which makes one component fact per row, attaches the label facts
 * that name that component, and hands the result to the base.
 */
#include "diagram/components/knowledge/knowledgebuilders.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgetables.h"

#include <memory>

namespace pim {

namespace {

std::unique_ptr<ItemFact> itemFactOf(const ItemRow &row)
{
    auto fact = std::make_unique<ItemFact>();
    fact->itemType = String(row.itemType());
    fact->initialScope = row.initialScope();
    fact->allowedScopes = row.allowedScopes();
    return fact;
}

std::unique_ptr<LabelFact> labelFactOf(const LabelRow &row)
{
    auto fact = std::make_unique<LabelFact>();
    fact->type = row.label.text();
    fact->itemRefMode = row.itemRefMode;
    fact->hAlign = row.hAlign;
    fact->vAlign = row.vAlign;
    fact->onSegment = row.onSegment;
    fact->syntaxVariable = row.syntaxVariable;
    // Unused item slots of a row are skipped, so a label without items gets a fact with no item
    // facts.
    for (const ItemRow &item : row.items)
        if (!item.isEmpty()) fact->addItemFact(String(item.itemType()), itemFactOf(item));
    return fact;
}

// Nodes and connected nodes get a node fact with their size and modes, the others a plain one.
std::unique_ptr<CompFact> compFactOf(const ComponentRow &row)
{
    // findNodeFact casts facts of these kinds to NodeConoFact, so the same test must choose the
    // class made here.
    if (!isNodeOrConnectedNode(row.kind)) return std::make_unique<CompFact>();
    auto fact = std::make_unique<NodeConoFact>();
    fact->resizeMode = row.resizeMode;
    fact->defaultWidth = row.defaultWidth;
    fact->defaultHeight = row.defaultHeight;
    fact->attachMode = row.attachMode;
    fact->placement = row.placement;
    return fact;
}

void enterComponent(CompKnowledgeDB &base, const KnowledgeTable &table, const ComponentRow &row)
{
    std::unique_ptr<CompFact> fact = compFactOf(row);
    fact->type = String(row.type.text());
    fact->pairedType = String(row.pairedType.text());
    fact->kind = row.kind;
    // A connector's vertices belong to every graph diagram kind alike.
    if (row.kind != VERTEX) fact->fileType = table.fileType.text();
    // Labels are matched by component name within the same table and keep their table order; a
    // label row naming no component of the table is never entered.
    for (const LabelRow &label : table.labels)
        if (label.component.text() == row.type.text()) fact->addLabelFact(label.label.text(), labelFactOf(label));
    // Copied first because the call moves the fact away, and reading fact->type among the same
    // arguments could come after that move.
    const String type = fact->type;
    base.addCompFact(type, std::move(fact));
}

// Each kind enters its table once per process.
template <const KnowledgeTable &table> void buildOnce()
{
    // Each table instantiates its own function and so has its own flag.
    static bool built = false;
    if (built) return;
    built = true;
    CompKnowledgeDB &base = CompKnowledgeDB::make();
    for (const ComponentRow &row : table.components) enterComponent(base, table, row);
}

}  // namespace

void initCADKnowledge()
{
    buildOnce<cadKnowledge>();
}

void initCDMKnowledge()
{
    buildOnce<cdmKnowledge>();
}

void initCCDKnowledge()
{
    buildOnce<ccdKnowledge>();
}

void initCODKnowledge()
{
    buildOnce<codKnowledge>();
}

void initDFDKnowledge()
{
    buildOnce<dfdKnowledge>();
}

void initETDKnowledge()
{
    buildOnce<etdKnowledge>();
}

void initMGDKnowledge()
{
    buildOnce<mgdKnowledge>();
}

void initSTDKnowledge()
{
    buildOnce<stdKnowledge>();
}

void initUCDKnowledge()
{
    buildOnce<ucdKnowledge>();
}

void initAllKnowledge()
{
    // The order decides which kind's "note" and "note_conn" stay current. From an empty base ucd
    // enters them last; if ucd was built earlier its builder does nothing here, and std's facts
    // win.
    static void (*const builders[])() = {
        initCADKnowledge, initCCDKnowledge, initCODKnowledge, initCDMKnowledge, initDFDKnowledge,
        initETDKnowledge, initMGDKnowledge, initSTDKnowledge, initUCDKnowledge,
    };
    for (auto builder : builders) builder();
}

}  // namespace pim
