// The exports without their dialogs: the key is already set and the
// confirmations go nowhere, so what remains is composing the line and
// handing it to the real clipboard, writing the instruction file into a
// temporary directory, or rewriting the bind in a game folder made there.
#include "export/exports.h"
#include "model/purchase.h"
#include "platform/gamefiles.h"
#include "platform/qtservices.h"
#include "platform/qtsettings.h"
#include "platform/steam.h"
#include "timing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Each timed command runs kWarmUp plus kSamples times, 520 in all, and only the last 500 runs
// become samples.
constexpr int kWarmUp = 20;
constexpr int kSamples = 500;

// One object answers for the dialogs, the key prompt and the game prompts. Every question gets the
// answer that asks nothing further: no game chosen, an empty path, choice 0 and no offered action
// taken. askKey cancels, but it is never reached while the purchase's key is set.
struct SilentDialogs : platform::Dialogs, exporting::KeyPrompt, exporting::GamePrompts
{
    std::optional<int> chooseGame(const QStringList &) override { return std::nullopt; }
    QString askGameFolder(const QString &) override { return QString(); }
    void showBinds(const QString &, const QStringList &, const RemoveRow &) override { }
    void showMessage(const QString &, const QString &, platform::MessageIcon) override { }
    std::optional<QString> askKey(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    int askChoice(const QString &, const QString &, const QStringList &, int) override { return 0; }
    bool offerAction(
        const QString &, const QString &, platform::MessageIcon, const QString &) override
    {
        return false;
    }
    QString askSavePath(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
};

// Text files that report the temporary directory as the program's directory, so that a file
// written beside the program lands where the check at the end of main looks for it.
struct FilesIn : platform::QtTextFiles
{
    QString directory;
    explicit FilesIn(QString dir) : directory(std::move(dir)) { }
    QString programDirectory() const override { return directory; }
};

// Times the call alone: the events it queued run after the reading, and the first kWarmUp readings
// are dropped. Each reading goes from nanoseconds to microseconds, so 12345 ns becomes 12.345.
bench::Figures timeRuns(const std::function<void()> &run)
{
    std::vector<double> samples;
    QElapsedTimer timer;
    for (int i = 0; i < kWarmUp + kSamples; ++i) {
        timer.start();
        run();
        const qint64 elapsed = timer.nsecsElapsed();
        QCoreApplication::processEvents();
        if (i >= kWarmUp)
            samples.push_back(double(elapsed) / 1e3);
    }
    return bench::figuresOf(samples);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Everything the exports write goes under this directory, which is removed with its contents
    // when the object goes out of scope at the end of main.
    QTemporaryDir directory;
    if (!directory.isValid()) {
        std::fputs("quorvane_bench_exports: no temporary directory\n", stderr);
        return 1;
    }

    // A full purchase, so that the line is as long as it gets.
    model::Purchase purchase;
    // The key is set beforehand, so readyToExport finds one and never prompts for it.
    purchase.setKey(QStringLiteral("F5"));
    for (const char16_t *check : { u"primammo", u"secammo", u"flashbang", u"hegrenade",
             u"smokegrenade", u"nvgs", u"defuser" })
        purchase.setCheck(check, model::CheckState::Ticked);
    for (const char16_t *option : { u"ak47", u"usp", u"vesthelm" })
        purchase.selectOption(option);
    purchase.selectFlashbangs(2);

    SilentDialogs dialogs;
    platform::QtClipboard clipboard;
    FilesIn files(directory.path());
    // A game of its own, remembered, so that no Steam is searched.
    const QString game = directory.filePath(QStringLiteral("game"));
    // The cfg folder that the game export writes autoexec.cfg into is made first. An empty hl2.exe
    // is created by opening it for writing. Only then is the folder stored as the game folder
    // setting.
    QDir().mkpath(game + QStringLiteral("/cstrike/cfg"));
    QFile(game + QStringLiteral("/hl2.exe")).open(QIODevice::WriteOnly);
    platform::QtSettings settings(directory.filePath(QStringLiteral("settings.ini")));
    settings.setValue(exporting::gameFolderSetting(), game);
    // Its function gives an empty list.
    platform::SteamGameLocator locator([] { return QStringList(); });
    platform::QtGameFiles gameFiles;
    // The same SilentDialogs object fills the dialogs, key prompt and game prompts slots.
    exporting::Exports exports(
        { dialogs, clipboard, files, dialogs, locator, gameFiles, settings, dialogs });

    // The three commands are measured in this order: clipboard, file, game. Each of the 520 runs
    // of saveFile writes the same file again through replaceFile.
    const bench::Figures copied = timeRuns([&] { exports.copyBind(purchase); });
    const bench::Figures saved = timeRuns([&] { exports.saveFile(purchase); });
    const bench::Figures written = timeRuns([&] { exports.writeToGame(purchase); });
    // Figures are printed only if both files exist, since a run that stopped early at a silent
    // dialog would still yield timings.
    if (!QFile::exists(QDir(directory.path()).filePath(exporting::bindFileName()))) {
        std::fputs("quorvane_bench_exports: the file export wrote nothing\n", stderr);
        return 1;
    }
    if (!QFile::exists(game + QStringLiteral("/cstrike/cfg/autoexec.cfg"))) {
        std::fputs("quorvane_bench_exports: the game export wrote nothing\n", stderr);
        return 1;
    }
    bench::printRow(QStringLiteral("Clipboard export, no dialogs (µs)"), copied);
    bench::printRow(QStringLiteral("File export, no dialogs (µs)"), saved);
    bench::printRow(QStringLiteral("Game export, no dialogs (µs)"), written);
    // The composed line is printed to show what the runs exported.
    bench::printNote(
        QStringLiteral("Exported line: %1").arg(model::composeBindLine(purchase.selection())));
    return 0;
}
