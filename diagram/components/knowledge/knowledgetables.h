#pragma once

// The rows from which the builders enter the knowledge of each diagram kind: one table of
// component types and one of their labels per kind, in the order the builder enters them.
// Every name in them is checked against its vocabulary when the program is compiled.

#include "diagram/components/knowledge/compkind.h"
#include "diagram/components/knowledge/itemscope.h"
#include "diagram/components/knowledge/typevocabulary.h"

#include <span>
#include <string_view>

namespace pim {

// A component type of the vocabulary, or the connectors' vertex type; empty for none.
class KnowledgeTypeName {
public:
    consteval KnowledgeTypeName() = default;
    consteval KnowledgeTypeName(const char *text) : text_(checked(text)) {}

    constexpr std::string_view text() const { return text_; }

private:
    static consteval const char *checked(const char *text)
    {
        if (std::string_view(text) != vertexType) (void)ComponentTypeWord(text);
        return text;
    }

    const char *text_ = "";
};

// A row of a kind's component table. Rows of kinds without a node fact leave size and modes 0.
struct ComponentRow {
    KnowledgeTypeName type;
    int kind = NONE;
    KnowledgeTypeName pairedType = {};
    int defaultWidth = 0;
    int defaultHeight = 0;
    int resizeMode = 0;
    int attachMode = 0;
    int placement = 0;
};

// An item type a label names; a row without item type names none.
class ItemRow {
public:
    consteval ItemRow() = default;
    consteval ItemRow(ItemTypeWord itemType, int initialScope, int allowedScopes)
        : itemType_(itemType.literal()), initialScope_(initialScope), allowedScopes_(allowedScopes)
    {}

    constexpr bool isEmpty() const { return itemType_.empty(); }
    constexpr std::string_view itemType() const { return itemType_; }
    constexpr int initialScope() const { return initialScope_; }
    constexpr int allowedScopes() const { return allowedScopes_; }

private:
    std::string_view itemType_;
    int initialScope_ = noScope;
    int allowedScopes_ = 0;
};

// A row of a kind's label table: the label of one component type, with up to three item types.
struct LabelRow {
    KnowledgeTypeName component;
    LabelTypeWord label;
    int itemRefMode;
    int hAlign;
    int vAlign;
    int onSegment;
    const char *syntaxVariable;  // "" when the words are not checked
    ItemRow items[3];
};

struct KnowledgeTable {
    FileTypeWord fileType;
    std::span<const ComponentRow> components;
    std::span<const LabelRow> labels;
};

extern const KnowledgeTable cadKnowledge;
extern const KnowledgeTable cdmKnowledge;
extern const KnowledgeTable ccdKnowledge;
extern const KnowledgeTable codKnowledge;
extern const KnowledgeTable dfdKnowledge;
extern const KnowledgeTable etdKnowledge;
extern const KnowledgeTable mgdKnowledge;
extern const KnowledgeTable stdKnowledge;
extern const KnowledgeTable ucdKnowledge;

}  // namespace pim
