#pragma once
// A list of entries by how recently they were used, the most recent first.
// Each entry holds its own two links (the members the list is given), so
// linking, moving to the front and unlinking allocate nothing; an unlinked
// entry has both links null.
namespace platform {

template <class T, T* T::*Prev, T* T::*Next>
class LruList {
public:
    T* mostRecent() const { return head_; }
    T* leastRecent() const { return tail_; }

    void pushFront(T& e) {
        e.*Prev = nullptr;
        e.*Next = head_;
        if (head_) head_->*Prev = &e;
        head_ = &e;
        if (!tail_) tail_ = &e;
    }
    void moveToFront(T& e) {
        if (head_ == &e) return;
        remove(e);
        pushFront(e);
    }
    // Unlinks the entry (nothing when it is not in the list).
    void remove(T& e) {
        if (e.*Prev)
            (e.*Prev)->*Next = e.*Next;
        else if (head_ == &e)
            head_ = e.*Next;
        if (e.*Next)
            (e.*Next)->*Prev = e.*Prev;
        else if (tail_ == &e)
            tail_ = e.*Prev;
        e.*Prev = e.*Next = nullptr;
    }

private:
    T* head_ = nullptr;
    T* tail_ = nullptr;
};

}  // namespace platform
