#pragma once

// The QObjects made and not yet freed while one stands, counted through the
// hooks Qt keeps for debugging tools: whatever a form leaves behind after it
// closed shows up here, whoever its parent.
//
//     LiveObjects live;
//     ... open and close the form ...
//     EXPECT_EQ(live.left().join(u'\n').toStdString(), "");

#include <QCoreApplication>
#include <QEvent>
#include <QGesture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <map>

// Qt's table of hooks (qhooks_p.h), laid out alike in every Qt 6 for
// debugging tools.
extern Q_CORE_EXPORT quintptr qtHookData[];

class LiveObjects
{
public:
    LiveObjects()
    {
        Q_ASSERT(!current);
        current = this;
        previousAdd_ = qtHookData[addIndex];
        previousRemove_ = qtHookData[removeIndex];
        qtHookData[addIndex] = reinterpret_cast<quintptr>(&added);
        qtHookData[removeIndex] = reinterpret_cast<quintptr>(&removed);
    }
    ~LiveObjects()
    {
        qtHookData[addIndex] = previousAdd_;
        qtHookData[removeIndex] = previousRemove_;
        current = nullptr;
    }
    LiveObjects(const LiveObjects &) = delete;
    LiveObjects &operator=(const LiveObjects &) = delete;

    // What was made since and is still alive, by class, name and parent
    // ("3x QTimer in Eingabeformular frmPositionen"), once the deletions
    // already asked for are done. Left out is what Qt keeps and frees on
    // its own schedule: the gestures its gesture manager handed out and the
    // threads of its thread pool.
    QStringList left() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::map<QString, int> kinds;
        for (const QObject *object : alive_) {
            if (qobject_cast<const QGesture *>(object) || qobject_cast<const QThread *>(object))
                continue;
            QString kind = QString::fromLatin1(object->metaObject()->className());
            if (!object->objectName().isEmpty())
                kind += u' ' + object->objectName();
            if (const QObject *parent = object->parent())
                kind += QStringLiteral(" in %1 %2").arg(QString::fromLatin1(parent->metaObject()->className()),
                                                        parent->objectName());
            ++kinds[kind];
        }
        QStringList lines;
        for (const auto &[kind, number] : kinds)
            lines << QStringLiteral("%1x %2").arg(number).arg(kind);
        return lines;
    }

private:
    static constexpr int addIndex = 3;
    static constexpr int removeIndex = 4;
    using Hook = void (*)(QObject *);

    static void added(QObject *object)
    {
        current->alive_.insert(object);
        if (current->previousAdd_)
            reinterpret_cast<Hook>(current->previousAdd_)(object);
    }
    static void removed(QObject *object)
    {
        current->alive_.remove(object);
        if (current->previousRemove_)
            reinterpret_cast<Hook>(current->previousRemove_)(object);
    }

    static inline LiveObjects *current = nullptr;
    QSet<QObject *> alive_;
    quintptr previousAdd_ = 0;
    quintptr previousRemove_ = 0;
};
