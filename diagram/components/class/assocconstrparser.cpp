/*
 * Converts the multiplicity and constraint text of an association end between the form a user
 * types, the form a connector stores and the form a label shows. Both directions walk the text
 * with nextElement: fromUml tries keywordKind and then parseUml on an element, toUml tries
 * parseStored, and an element they do not recognise is copied as it stands. A MultSpec carries one
 * multiplicity from a parse method to a text method or to kindOf. No state is kept between calls;
 * storeTyped and shownText decide by the look whether to convert.
 */
#include "diagram/components/class/assocconstrparser.h"

#include "diagram/components/knowledge/syntax/labelcharacters.h"
#include "diagram/components/knowledge/syntax/labnumber.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/framework/diagramlook.h"

#include <cstring>
#include <string>

namespace pim {

namespace {

// How far kindOf reads a bound.
constexpr std::size_t boundLimit = 80;

// The limit counts the characters kept, not those read: " 1 2" with a limit of 1 gives "1".
std::string withoutWhiteSpace(const String &text, std::size_t limit = std::string::npos)
{
    std::string stripped;
    for (char c : text.view())
        if (!isLabelBlank(static_cast<unsigned char>(c)) && stripped.size() < limit) stripped += c;
    return stripped;
}

// An empty element between commas, or one of white space only: it names nothing. Taken as an
// element, it would count as a multiplicity of kind "many", and a list ending in one would lose
// it when read again.
bool isBlank(const String &element)
{
    return withoutWhiteSpace(element).empty();
}

String head(const String &text, unsigned end)
{
    return String(text.view().substr(0, end));
}

String between(const String &text, unsigned begin, unsigned end)
{
    return String(text.view().substr(begin, end - begin));
}

void appendTo(std::string &list, const String &element, bool withBlank)
{
    if (!list.empty()) list += withBlank ? ", " : ",";
    list += element.view();
}

// Whether a bound collates after "1" as the C locale compares: byte by byte.
bool beyondOne(const std::string &bound)
{
    // So "10", "2" and "n" lie beyond "1", while "0" and "05" do not.
    return std::strcmp(bound.c_str(), "1") > 0;
}

}  // namespace

bool AssocConstrParser::nextElement(const String &text, unsigned &pos, String &element)
{
    const std::string_view bytes = text.view();
    if (pos >= bytes.size()) return false;
    std::size_t end = bytes.find_first_of(",}", pos);
    if (end == std::string_view::npos) end = bytes.size();
    // A closing brace belongs to its element, a comma to none: "0..1,{ordered}" gives "0..1" with
    // pos at 5, then "{ordered}" with pos at 14, where the next call returns false. A comma at the
    // very end yields no further element.
    if (end < bytes.size() && bytes[end] == '}') ++end;
    element = between(text, pos, unsigned(end));
    if (end < bytes.size() && bytes[end] == ',') ++end;
    pos = unsigned(end);
    return true;
}

void AssocConstrParser::appendElement(String &list, const String &element, int withBlank)
{
    std::string joined(list.view());
    appendTo(joined, element, withBlank != 0);
    list = String(joined);
}

String AssocConstrParser::keywordKind(const String &element)
{
    // Blanks must go because toUml puts ", " before the multiplicity it adds; read again, that
    // element arrives as " 0..1".
    const std::string word = withoutWhiteSpace(element);
    if (word == "1") return "one";
    if (word == "0..1") return "optional";
    if (word == "*") return "many";
    return String();
}

String AssocConstrParser::storedFromKind(const String &kind)
{
    if (kind == "many") return "0+";
    if (kind == "one") return "1";
    return "0-1";
}

String AssocConstrParser::umlFromKind(const String &kind)
{
    if (kind == "one") return "1";
    if (kind == "many") return "*";
    return "0..1";
}

// A match returns 0 on success and moves pos on, so the text before pos is what has been read. A
// false result can leave a lower bound in spec, so spec counts only after true.
bool AssocConstrParser::parseUml(const String &element, MultSpec &spec)
{
    spec.reset();
    unsigned pos = 0;
    LabNumber number;
    LabPunctuation star(1, '*');
    if (number.match(element, pos) == 0) spec.lower = head(element, pos);
    const bool starSeen = star.match(element, pos) == 0;
    if (starSeen) spec.lower = head(element, pos);
    if (pos >= element.length()) {
        spec.upper = spec.lower;
        return true;
    }
    LabPunctuation dot(0, '.');
    int dots = 0;
    while (dots < 2 && dot.match(element, pos) == 0) ++dots;
    if (dots == 0) return false;
    if (starSeen) spec.lower = "0";
    spec.isRange = 1;
    // "1.." ends here with an empty upper bound; storedText writes it as "1+".
    if (pos >= element.length()) return true;
    const unsigned upperBegin = pos;
    if (number.match(element, pos) != 0 && star.match(element, pos) != 0) return false;
    spec.upper = between(element, upperBegin, pos);
    return true;
}

bool AssocConstrParser::parseStored(const String &element, MultSpec &spec)
{
    spec.reset();
    unsigned pos = 0;
    LabNumber number;
    if (number.match(element, pos) == 0) spec.lower = head(element, pos);
    if (pos >= element.length()) {
        spec.upper = spec.lower;
        return true;
    }
    LabPunctuation plus(0, '+');
    LabPunctuation minus(0, '-');
    const bool open = plus.match(element, pos) == 0;
    const bool closed = minus.match(element, pos) == 0;
    if (!open && !closed) return false;
    spec.isRange = 1;
    // "1+" ends here with an empty upper bound, which umlText shows as "1..*" and kindOf takes as
    // "many".
    if (pos >= element.length()) return true;
    const unsigned upperBegin = pos;
    if (number.match(element, pos) != 0) return false;
    spec.upper = between(element, upperBegin, pos);
    return true;
}

String AssocConstrParser::storedText(const MultSpec &spec)
{
    if (!spec.isRange) return spec.lower;
    const std::string upper = withoutWhiteSpace(spec.upper);
    String text = spec.lower;
    if (!upper.empty() && upper != "*") {
        text += "-";
        text += spec.upper;
    } else {
        text += "+";
    }
    return text;
}

String AssocConstrParser::umlText(const MultSpec &spec)
{
    if (!spec.isRange) return spec.lower;
    String text = spec.lower;
    text += withoutWhiteSpace(spec.upper).empty() ? "..*" : "..";
    text += spec.upper;
    return text;
}

String AssocConstrParser::kindOf(const MultSpec &spec)
{
    const std::string upper = withoutWhiteSpace(spec.upper, boundLimit);
    const std::string lower = withoutWhiteSpace(spec.lower, boundLimit);
    if (upper == "1" && lower == "1") return "one";
    // "1..5" is "many" because "5" lies beyond "1", while "0..1" falls through to "optional". A
    // lower "1" with an upper "0" fits no case and gives an empty kind.
    if (upper == "*" || upper.empty() || beyondOne(upper) || (!lower.empty() && beyondOne(lower))) return "many";
    if (lower.empty() || lower == "0") return "optional";
    return String();
}

String AssocConstrParser::combineKinds(const String &first, const String &second)
{
    // The first kind must not be empty: with "one" as the second the result would be "optional".
    // That is why fromUml takes over the first kind it finds without combining.
    if (second.isEmpty() || second == first) return first;
    return first == "many" || second == "many" ? "many" : "optional";
}

void AssocConstrParser::fromUml(const String &text, String &list, String &kind)
{
    // Gathered apart: a String grows by reallocating at every append.
    std::string all;
    std::string kept;
    String element;
    int multiplicities = 0;
    // Cleared before text is read, so text and kind must not be the same String; list is assigned
    // after the loop.
    kind = String();
    for (unsigned pos = 0; nextElement(text, pos, element);) {
        if (isBlank(element)) continue;
        String elementKind = keywordKind(element);
        MultSpec spec;
        if (!elementKind.isEmpty()) {
            appendTo(all, storedFromKind(elementKind), false);
            ++multiplicities;
        } else if (parseUml(element, spec)) {
            const String stored = storedText(spec);
            appendTo(all, stored, false);
            appendTo(kept, stored, false);
            elementKind = kindOf(spec);
            ++multiplicities;
        } else {
            appendTo(all, element, false);
            appendTo(kept, element, false);
        }
        kind = kind.isEmpty() ? elementKind : combineKinds(kind, elementKind);
    }
    if (kind.isEmpty()) kind = "many";
    // A single keyword is carried by the kind alone, so "0..1,{ordered}" leaves "{ordered}" in the
    // list. With several multiplicities one kind cannot tell them apart, so "1,*" is stored in
    // full as "1,0+" with kind "many".
    list = String(multiplicities > 1 ? all : kept);
}

String AssocConstrParser::toUml(const String &list, const String &kind)
{
    std::string text;
    String element;
    bool multiplicity = false;
    for (unsigned pos = 0; nextElement(list, pos, element);) {
        if (isBlank(element)) continue;
        MultSpec spec;
        if (parseStored(element, spec)) {
            appendTo(text, umlText(spec), false);
            multiplicity = true;
        } else {
            appendTo(text, element, false);
        }
    }
    // The kind is consulted just when the list holds no multiplicity; "1-5" shows as "1..5"
    // whatever the kind.
    if (!multiplicity) appendTo(text, umlFromKind(kind), true);
    return String(text);
}

void AssocConstrParser::storeTyped(const String &typed, String &list, String &kind)
{
    if (isOmtLook()) {
        list = typed;
        return;
    }
    fromUml(typed, list, kind);
}

String AssocConstrParser::shownText(const String &list, const String &kind)
{
    return isOmtLook() ? list : toUml(list, kind);
}

}  // namespace pim
