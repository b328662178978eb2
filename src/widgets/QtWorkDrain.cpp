/*
 * Hooks the queue's wake-up to post a budgeted drain onto this object's thread, and unhooks it on
 * destruction.
 */
#include "widgets/QtWorkDrain.h"

#include <QMetaObject>

QtWorkDrain::QtWorkDrain(platform::WorkQueue& queue, QObject* parent)
    : QObject(parent), queue_(queue) {
  queue_.setWakeUp([this] {
    QMetaObject::invokeMethod(
        this, [this] { queue_.drainPosted(platform::WorkQueue::kTurnBudget); },
        Qt::QueuedConnection);
  });
}

QtWorkDrain::~QtWorkDrain() { queue_.setWakeUp({}); }
