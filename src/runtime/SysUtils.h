// Strings of the program, the exception classes with their fixed message texts, and small
// conversion and file-name helpers.
#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// Every text of the program: Windows-1251 bytes.
using AnsiString = std::string;
// Text decoded from Windows-1251 for drawing.
using WideString = std::u16string;

// --- Exceptions ---

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    AnsiString Message;  // Windows-1251
};

class EConvertError : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class EStringListError : public EListError { using EListError::EListError; };
class EOutOfResources : public Exception { using Exception::Exception; };
class EInvalidOperation : public Exception { using Exception::Exception; };
class EComponentError : public Exception { using Exception::Exception; };
class EInOutError : public Exception { using Exception::Exception; };
class EStreamError : public Exception { using Exception::Exception; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
class EFCreateError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EWriteError : public EStreamError { using EStreamError::EStreamError; };

// The fixed messages, so that every raiser words them the same way.
AnsiString ListIndexErrorText(int index);                  // List index out of bounds (%d)
AnsiString InvalidIntegerText(std::string_view text);      // '%s' is not a valid integer value
AnsiString InsertLineErrorText();                          // Unable to insert a line
AnsiString StreamReadErrorText();                          // Stream read error
AnsiString StreamWriteErrorText();                         // Stream write error
// Cannot open file "%s". %s — with the full path and the system's reason for errorNumber.
AnsiString FileOpenErrorText(std::string_view fileName, int errorNumber);
// Cannot create file "%s". %s
AnsiString FileCreateErrorText(std::string_view fileName, int errorNumber);
// The system's reason text for an errno value, e.g. "No such file or directory".
AnsiString SystemErrorText(int errorNumber);

// printf-style formatting into a string (the texts are Windows-1251 bytes, passed through).
AnsiString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- Text (Windows-1251 letter case, Cyrillic included) ---

// Without the blanks and control characters at both ends.
AnsiString Trim(std::string_view text);
AnsiString LowerCase(std::string_view text);
AnsiString UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);  // equal ignoring letter case

// --- Numbers ---

AnsiString IntToStr(std::int64_t value);
// Decimal with an optional sign, or hexadecimal after "$"; no blanks; must fit 32 bits.
// Raises EConvertError otherwise.
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);
// The rounding of the drawing code: a * b / c with a 64-bit intermediate, to nearest, ties away
// from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// --- File names (Windows-1251; '\' and '/' both separate folders) ---

bool IsPathDelimiter(char c);
AnsiString ExtractFilePath(std::string_view fileName);   // up to and including the last separator
AnsiString ExtractFileName(std::string_view fileName);   // after the last separator
// The extension with its dot ("" when the name part has no dot).
AnsiString ExtractFileExt(std::string_view fileName);
AnsiString IncludeTrailingBackslash(std::string_view path);
// A relative name joined to the current folder; absolute names are returned unchanged.
AnsiString ExpandFileName(std::string_view fileName);
bool FileExists(std::string_view fileName);   // a file, not a folder
bool DirectoryExists(std::string_view path);
bool DeleteFile(std::string_view fileName);
