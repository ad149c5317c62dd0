// The line store of a long list, in blocks: a line inserted in the middle moves the lines of one
// block rather than every line after it, so that filling a sorted list of 100,000 records stays
// cheap.
#pragma once
#include <algorithm>
#include <vector>
#include "runtime/SysUtils.h"

class TOrvLineBlocks {
public:
    int Count() const { return count_; }
    // Positions are not checked: 0..Count-1, and 0..Count for Insert.
    const AnsiString& Get(int index) const;
    void Insert(int index, const AnsiString& line);
    void Delete(int index);
    void Clear();

    // The position after every line that `line` does not sort before, for lines held in the order
    // of `less`: a binary search, like std::upper_bound over the whole list.
    template <class Less>
    int UpperBound(const AnsiString& line, Less less) const {
        const auto block = std::partition_point(blocks_.begin(), blocks_.end(),
                                                [&](const Block& b) { return !less(line, b.lines.back()); });
        if (block == blocks_.end()) return count_;
        return block->start + int(std::upper_bound(block->lines.begin(), block->lines.end(), line, less) -
                                  block->lines.begin());
    }

    // All lines in order, leaving the store empty; and a store made of such lines.
    std::vector<AnsiString> Take();
    void Assign(std::vector<AnsiString> lines);

private:
    struct Block {
        int start = 0;  // the position of its first line
        std::vector<AnsiString> lines;
    };
    static constexpr std::size_t kSplitAt = 512;

    std::vector<Block>::iterator BlockOf(int index);
    std::vector<Block>::const_iterator BlockOf(int index) const;
    void Split(std::vector<Block>::iterator block);
    void MoveStarts(std::vector<Block>::iterator after, int by);

    std::vector<Block> blocks_;
    int count_ = 0;
};
