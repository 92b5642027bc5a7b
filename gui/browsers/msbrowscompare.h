#pragma once

// Sort criteria for the rows of a list browser. A sort asks its criteria in order for each pair
// of rows; the first answer other than 0 decides (negative: a goes first). The column criteria
// compare the texts of one column as text, as reals or as integers, increasing or decreasing.
// A criterion that cannot read a text raises a message and sets sortStatus; from then on the
// sort's comparison answers 0 without asking anyone, so the sort ends on equal keys.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

namespace pim {

class MsBrowsHeader;
class MsBrowsObject;

class MsBrowsCompare : public virtual RTTI {
public:
    // 0 while a sort may go on; the status of the failure after a criterion failed.
    static int sortStatus;

    void *castTo(const std::type_info &type) override;

    virtual int compare(const MsBrowsObject *a, const MsBrowsObject *b) = 0;
    // A new criterion equal to this one; the caller owns it.
    virtual MsBrowsCompare *clone() const = 0;
};

// A criterion over the texts of one header's column.
class MsCompareHeader : public MsBrowsCompare {
public:
    enum Order { INCREASING = 1, DECREASING = 2 };
    MsCompareHeader(int order, const MsBrowsHeader *header) : order_(order), header_(header) {}

    void *castTo(const std::type_info &type) override;

    int compare(const MsBrowsObject *a, const MsBrowsObject *b) override;
    int order() const { return order_; }
    const MsBrowsHeader *header() const { return header_; }

protected:
    // The comparison of the two column texts in increasing order; false after raising the
    // message of a text that cannot be read.
    virtual bool compareTexts(const String &first, const String &second, int &result) const = 0;

private:
    int order_;
    const MsBrowsHeader *header_;
};

// Byte by byte, as strcmp.
class MsAsciiCompare : public MsCompareHeader {
public:
    using MsCompareHeader::MsCompareHeader;
    void *castTo(const std::type_info &type) override;
    MsBrowsCompare *clone() const override { return new MsAsciiCompare(order(), header()); }

protected:
    bool compareTexts(const String &first, const String &second, int &result) const override;
};

// As reals (strtod); the empty text is 0.
class MsRealCompare : public MsCompareHeader {
public:
    using MsCompareHeader::MsCompareHeader;
    void *castTo(const std::type_info &type) override;
    MsBrowsCompare *clone() const override { return new MsRealCompare(order(), header()); }

    // The value of the whole text; false when characters are left over.
    static bool readReal(const String &text, double &value);

protected:
    bool compareTexts(const String &first, const String &second, int &result) const override;
};

// As signed 32-bit integers read with their base prefix (0x hexadecimal, 0 octal); a leading
// "-" negates, a leading "+" is dropped; the empty text is 0.
class MsIntegerCompare : public MsCompareHeader {
public:
    using MsCompareHeader::MsCompareHeader;
    void *castTo(const std::type_info &type) override;
    MsBrowsCompare *clone() const override { return new MsIntegerCompare(order(), header()); }

    static bool readInteger(const String &text, int &value);

protected:
    bool compareTexts(const String &first, const String &second, int &result) const override;
};

}  // namespace pim
