#pragma once
#include <cstdint>
#include <string>

// The one home of how the programs sort the files they meet, and of why they
// refuse one.

// What is at a name or behind an open descriptor. kSpecial is a pipe, a
// socket or a block device: the programs neither read nor write one, since it
// can hold a reader or a writer for ever.
enum class FileKind { kMissing, kRegular, kDirectory, kCharacterDevice, kSpecial };

// The kind behind the open descriptor, and at the native path (links
// followed). Never throws.
FileKind KindOfDescriptor(int fd);
FileKind KindOfPath(const std::string &native);

// True when the open descriptor or the native path (links followed) is of
// kind kSpecial.
bool IsSpecialFile(int fd);
bool IsSpecialPath(const std::string &native);

// The most bytes the programs read of one input file (a building, a hand-off
// file, a library, a settings or ini file, a register message): well above
// any real input, and so far below the memory of a machine that a run never
// fails on memory for an input that passes it.
inline constexpr std::uint64_t kInputSizeLimit = std::uint64_t{256} << 20;
// The limit as the messages and the README give it.
inline constexpr const char *kInputSizeLimitText = "256 MiB";

// Why a file was not opened, read or written: a number of the system's
// (errno), or a refusal of the programs' own, for which no system number
// stands.
class FileError {
public:
  enum class Refusal {
    kNone,
    kSpecialFile, // a pipe, a socket or a block device
    kNotAFile,    // an input that is no regular file (a device such as /dev/zero)
    kTooLarge,    // an input larger than kInputSizeLimit
  };

  constexpr FileError() = default;
  static constexpr FileError System(int number) { return FileError(number, Refusal::kNone); }
  static constexpr FileError Refused(Refusal refusal) { return FileError(0, refusal); }

  bool Failed() const { return number_ != 0 || refusal_ != Refusal::kNone; }
  int SystemNumber() const { return number_; }
  Refusal Refusing() const { return refusal_; }

  // The system's words for its number, or the refusal's reason.
  std::string Text() const;

  // The error as one number, for what carries error numbers: the system's
  // own number, or a refusal's code above every number the system uses.
  constexpr int Code() const {
    return refusal_ == Refusal::kNone ? number_ : kRefusalCodes + static_cast<int>(refusal_);
  }
  static FileError FromCode(int code);
  // Code() for a refusal, 0 for none or a system error.
  constexpr int RefusalCode() const { return refusal_ == Refusal::kNone ? 0 : Code(); }

private:
  static constexpr int kRefusalCodes = 1 << 16;
  constexpr FileError(int number, Refusal refusal) : number_(number), refusal_(refusal) {}
  int number_ = 0;
  Refusal refusal_ = Refusal::kNone;
};

// The code of a file refused for its kind (FileError::Refusal::kSpecialFile),
// where an error number is carried.
inline constexpr int kSpecialFileError =
    FileError::Refused(FileError::Refusal::kSpecialFile).Code();

// The text of a carried error code: the system's words for its numbers, the
// reason of a refusal for the programs' own codes.
std::string SystemErrorText(int code);

// True when the program path names a directory. A directory opens as an input
// stream here, but no file can be read from it: readers take it as a file that
// cannot be opened. Never throws.
bool NamesDirectory(const std::string &path);

// True when the two program paths name one existing file (the same native
// path, or the same file reached by two paths). Never throws.
bool NamesSameFile(const std::string &a, const std::string &b);

// True when the program path names a regular file (a link to one included),
// which can be read twice. Never throws.
bool NamesRegularFile(const std::string &path);

// True when something other than a directory is at the program path (a file,
// a pipe, a link to one). Opens nothing. Never throws.
bool NamesNonDirectory(const std::string &path);

// True when anything is at the native path, a link that leads nowhere
// included. Never throws.
bool NamesAnyEntry(const std::string &native);
