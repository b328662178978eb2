#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// The listeners of one kind of notice. Observers are not owned and must outlive the list or be
// removed first; one added twice is kept once.
template <typename Observer>
class ObserverList {
 public:
  void add(Observer* observer) {
    if (observer != nullptr &&
        std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
      observers_.push_back(observer);
    }
  }

  void remove(Observer* observer) { std::erase(observers_, observer); }

  // By index: an observer may add another while it is told.
  template <typename Call>
  void notify(Call&& call) const {
    for (std::size_t i = 0; i < observers_.size(); ++i) call(*observers_[i]);
  }

 private:
  std::vector<Observer*> observers_;
};

// A base for what tells observers of one kind of its changes; not copied, as observers hold on
// to it.
template <typename Observer>
class ObservedBy {
 public:
  ObservedBy() = default;
  ObservedBy(const ObservedBy&) = delete;
  ObservedBy& operator=(const ObservedBy&) = delete;

  void addObserver(Observer* observer) { observers_.add(observer); }
  void removeObserver(Observer* observer) { observers_.remove(observer); }

 protected:
  ~ObservedBy() = default;
  template <typename Call>
  void tell(Call&& call) const {
    observers_.notify(std::forward<Call>(call));
  }

 private:
  ObserverList<Observer> observers_;
};
