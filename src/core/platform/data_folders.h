#pragma once
// Where the program's files lie. Run from a folder of its own (the build tree, a copied
// folder), the executable's folder holds "Tavi.ini", the store and "Data/". Installed,
// the executables sit in bin/ beside share/tavi/, which holds the "Tavi.ini" template
// and "Data/"; the settings and the store then live in a per-user folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavi {

// An environment variable's value; nullopt when it is unset.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The environment of this process.
Environment processEnvironment();

struct DataFolders {
  std::string program;   // "Tavi.ini" and, with relative paths, the store: the settings' program folder
  std::string yearData;  // holds "Data/", the year data unless "Manual" is 1
  // The folder whose "Tavi.ini" a per-user program folder starts from; empty when
  // the program folder is used as it is.
  std::string settingsTemplate;
};

// Everything in one folder, used as it is (as given by --program-folder).
DataFolders singleFolder(std::string folder);

// $XDG_DATA_HOME/tavi; $HOME/.local/share/tavi when XDG_DATA_HOME is unset, empty or
// relative; nullopt when HOME is unset or relative too.
std::optional<std::string> perUserFolder(const Environment& env);

// The installed share folder of an executable folder: <folder>/../share/tavi, or, for a
// helper in <prefix>/libexec/tavi, <prefix>/share/tavi.
std::string installedShareFolder(std::string_view executableFolder);

// The rule, on the files present:
// - the executable folder holds "Tavi.ini" and is writable: everything there;
// - it holds "Tavi.ini" but is read-only: the per-user folder, starting from that
//   "Tavi.ini", and the year data of the executable folder;
// - else installed (installedShareFolder holds "Tavi.ini"): the per-user folder,
//   starting from the share folder's "Tavi.ini", and the share folder's year data;
// - otherwise, and whenever there is no per-user folder: the executable folder as it is.
DataFolders chooseDataFolders(std::string_view executableFolder, const Environment& env, bool executableFolderWritable);

// Whether this process may create files in the folder.
bool folderWritable(const std::string& folder);

}  // namespace tavi
