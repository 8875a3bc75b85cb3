// Where Windows says Steam is: the values Steam's client and installer
// leave in the registry, read the way the program reads them. Runs only in
// the Wine prefix that wineregistry.sh makes for it, with the values set
// there by Wine's own reg tool; anywhere else it fails without reading
// anything, so that it never reads a player's registry.
#include "platform/steam.h"

#include <QFile>
#include <QTest>

#include <windows.h>

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void steamCandidates();
};

void TestRegistry::initTestCase()
{
    const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
    QVERIFY2(wine, "runs under Wine only: tests/wineregistry.sh starts it");
    QFile mark(QStringLiteral("C:/quorvane-registry-test"));
    QVERIFY2(mark.open(QIODevice::ReadOnly), "not the prefix tests/wineregistry.sh made");
    const QByteArray token = qgetenv("QUORVANE_REGISTRY_TOKEN");
    QVERIFY2(
        !token.isEmpty() && mark.readAll() == token, "not the prefix tests/wineregistry.sh made");
}

// The values are those wineregistry.sh sets; on its second run the user's
// key is gone.
void TestRegistry::steamCandidates()
{
    QStringList expected = { "c:/program files (x86)/steam", "D:/Games/Steam", "E:/Steam64",
        "C:/Program Files (x86)/Steam", "C:/Program Files/Steam" };
    if (qgetenv("QUORVANE_REGISTRY_CASE") == "machine-only")
        expected.removeFirst();
    QCOMPARE(platform::systemSteamCandidates(), expected);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
