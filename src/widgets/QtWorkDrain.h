#pragma once

#include <QObject>

#include "platform/WorkQueue.h"

// Drains a work queue from the event loop of this object's thread (the window's): each wake-up
// from a worker queues one drain there, so results reach the grids between other events. A
// drain stops after a turn's budget and queues the next one, so input and painting come between.
// The queue must outlive this object.
class QtWorkDrain : public QObject {
 public:
  explicit QtWorkDrain(platform::WorkQueue& queue, QObject* parent = nullptr);
  // Drains already queued die with the object; later posts wait for a drain by hand.
  ~QtWorkDrain() override;

 private:
  platform::WorkQueue& queue_;
};
