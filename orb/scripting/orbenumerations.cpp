/*
 * Converts between the words scripts write and the integers of two enumerations by handing the
 * matching table and type name to the shared tclRep conversions, flattening any nonzero status to
 * 1.
 */
#include "orb/scripting/orbenumerations.h"

#include "orb/scripting/tclrepbind.h"

namespace pim {

const TclAlternative lifeTimeAlternatives[] = {{"persistent", 0}, {"temporary", 1}, {nullptr, 0}};
// Each row carries its own value, so "text" stands for 0 although it comes second.
const TclAlternative fileTransferModeAlternatives[] = {{"binary", 1}, {"text", 0}, {nullptr, 0}};

namespace {

constexpr const char *lifeTimeType = "NameServer::LifeTime";
constexpr const char *fileTransferModeType = "FileTransferMode";

}  // namespace

int LifeTimeValue(const char *text, int &value)
{
    return tclRepEnumValue(text, value, lifeTimeAlternatives, lifeTimeType) == 0 ? 0 : 1;
}

int FileTransferModeValue(const char *text, int &value)
{
    return tclRepEnumValue(text, value, fileTransferModeAlternatives, fileTransferModeType) == 0 ? 0 : 1;
}

const char *LifeTimeName(int value)
{
    return tclRepEnumName(value, lifeTimeAlternatives, lifeTimeType);
}

const char *FileTransferModeName(int value)
{
    return tclRepEnumName(value, fileTransferModeAlternatives, fileTransferModeType);
}

}  // namespace pim
