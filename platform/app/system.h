#pragma once
// Small services of the operating system: links, clipboard, share, processes, version and
// device information.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace platform::app {

// Opens an address in the application registered for it (the browser, a mail or chat app).
// True when the system accepted it.
bool openUrl(const QUrl& url);

void setClipboardText(const QString& text);
QString clipboardText();

enum class ShareOutcome { Shared, Copied };
// The desktop has no share sheet: the text (with its subject) goes to the clipboard.
ShareOutcome share(const QString& text, const QString& subject = {});

// Starts a program detached from this process. True when it started.
bool startDetached(const QString& program, const QStringList& arguments);
// Ends the process's event loop with the given code.
void exitApp(int code);

QString executablePath();
QString appVersion();  // "2.1.9"
int appBuildNumber();  // 96
// Preferred UI languages of the device, most preferred first ("mn-MN", "en-US").
QStringList deviceLocales();
QString osVersion();
// The operating system family the program runs on: "linux", "windows", "macos" or Qt's own
// name for any other.
QString osFamily();
// True when the test-harness variable is set: sounds are muted and tests drive time.
bool isTestHarness();

// Test seams: replace what openUrl and startDetached do.
void setOpenUrlHandler(std::function<bool(const QUrl&)> handler);
void setStartDetachedHandler(std::function<bool(const QString&, const QStringList&)> handler);

}  // namespace platform::app
