// The game's config file on disk: GameFiles with Qt's file classes.
#pragma once

#include "game.h"

namespace platform {

// The name of the n-th copy kept of a file (n from 1):
// autoexec.cfg → autoexec-before-quorvane.cfg, autoexec-before-quorvane-2.cfg…
QString keptCopyName(const QString &fileName, int n);

class QtGameFiles : public GameFiles
{
public:
    FileRead read(const QString &path, qsizetype limit) override;
    QString write(const QString &path, const QByteArray &bytes) override;
    QString keepCopy(const QString &path, const QByteArray &bytes, QString &reason) override;
    // game_unix.cpp or game_win.cpp.
    bool crLfLineEnds() const override;
};

} // namespace platform
