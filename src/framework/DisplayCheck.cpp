#include "DisplayCheck.h"

#include "XConnection.h"

#include <QByteArray>
#include <QtGlobal>

TDisplayCheck CheckDisplay() {
    TDisplayCheck check;
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb"))
        return check;
    const XConnection x;
    check.reachable = x.Open();
    if (check.reachable)
        check.depth = x.Screen().root_depth;
    return check;
}
