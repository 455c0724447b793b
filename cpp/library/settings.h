#pragma once
#include <string>

// The secrets of the programs and the seal tool live in one settings file,
// never in the code: the seal salt, the certificate-seal passphrase, the PDF
// owner password and the key texts. Values are never logged or printed.
//
// A missing or malformed file, or a value of the wrong length or characters,
// ends the program through FatalStop (message to the run log and console,
// log file not rewritten, exit code 1); there is no built-in fallback.

// Where the settings file is: KORVALIE_SETTINGS when set and not empty,
// otherwise "settings.ini" after the installation directory prefix (the
// prefix the programs put before "LUMBALib\\"; empty for the current directory).
std::string SettingsPath(const std::string &installDir);

// Loads the settings file found from the installation directory prefix.
void LoadSettings(const std::string &installDir);

// Loads the given settings file, replacing any settings loaded before. The
// advice, when given, follows the stop of a file that could not be opened.
void LoadSettingsFile(const std::string &path);
void LoadSettingsFile(const std::string &path, const std::string &missingAdvice);

// The accessors below load the settings with an empty prefix when nothing was
// loaded yet; the programs call LoadSettings first.

// Seal salt (10 letters and digits): mixed into every seal digest and the
// passphrase of the library seal.
const std::string &SealSalt();
// Passphrase of the certificate seal (10 letters and digits).
const std::string &CertSealPassphrase();
// Owner password of the encrypted PDF reports (148 printable characters).
const std::string &PdfOwnerPassword();

// Key texts. The common text (32 lower-case hexadecimal characters) opens
// every key list. The long texts by their position in the lists:
// TOLVEK (and FENWOD) 1 to 5, QORgen (and PELDRAN) 1 to 5, KORVAL 2 to 7
// (HESK 2 to 4). A position outside these ranges is a fatal stop.
const std::string &CommonKey();
const std::string &TolvekKey(int position);
const std::string &QorgenKey(int position);
const std::string &KorvalKey(int position);

// Link targets of the HTML results report's notice on missing chart
// components: the components' installer page and the browser's page, each a
// relative page name (never a share or an address elsewhere).
const std::string &HtmComponentsInstallerPage();
const std::string &HtmBrowserPage();

// The register's web address that the advisory report names and links to:
// an https address.
const std::string &AdvRegisterAddress();
