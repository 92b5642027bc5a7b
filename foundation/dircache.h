#pragma once

#include "foundation/location.h"
#include "foundation/string.h"

namespace pim {

class LocationContents;
class PathName;

// Directory listings read once per run, so that searching several directories for a file
// does not probe the file system for every candidate. Listings are never refreshed.
class DirCache {
public:
  DirCache();
  ~DirCache();
  DirCache(const DirCache &) = delete;
  DirCache &operator=(const DirCache &) = delete;

  // The listing of `dir`, read on first use; an unreadable directory is cached as empty and
  // what reading it raised is dropped.
  const LocationContents &contents(const Location &dir);
  bool exists(const PathName &file);
  bool exists(const String &path);
};

}  // namespace pim
