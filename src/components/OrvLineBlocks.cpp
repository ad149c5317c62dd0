/*
 * Keeps the lines in consecutive blocks, each holding the position of its first line, so a
 * position is found by a binary search over the blocks. An insert or delete moves lines inside one
 * block and then shifts the start of every later block by one. A block that already holds kSplitAt
 * lines is split in two before an insert, a block left empty is dropped, and Assign builds
 * half-full blocks.
 */
#include "components/OrvLineBlocks.h"
#include <iterator>

std::vector<TOrvLineBlocks::Block>::iterator TOrvLineBlocks::BlockOf(int index) {
    return std::partition_point(blocks_.begin(), blocks_.end(),
                                [&](const Block& b) { return b.start + int(b.lines.size()) <= index; });
}

std::vector<TOrvLineBlocks::Block>::const_iterator TOrvLineBlocks::BlockOf(int index) const {
    return std::partition_point(blocks_.begin(), blocks_.end(),
                                [&](const Block& b) { return b.start + int(b.lines.size()) <= index; });
}

const AnsiString& TOrvLineBlocks::Get(int index) const {
    const auto block = BlockOf(index);
    return block->lines[std::size_t(index - block->start)];
}

void TOrvLineBlocks::Insert(int index, const AnsiString& line) {
    if (blocks_.empty()) {
        blocks_.push_back({0, {line}});
        count_ = 1;
        return;
    }
    // An append goes to the last block, because no block holds position Count yet.
    auto block = index == count_ ? std::prev(blocks_.end()) : BlockOf(index);
    if (block->lines.size() >= kSplitAt) {
        Split(block);
        // The split may leave index in the second half, so the block is looked up again.
        block = index == count_ ? std::prev(blocks_.end()) : BlockOf(index);
    }
    block->lines.insert(block->lines.begin() + (index - block->start), line);
    ++count_;
    MoveStarts(block, 1);
}

void TOrvLineBlocks::Delete(int index) {
    auto block = BlockOf(index);
    block->lines.erase(block->lines.begin() + (index - block->start));
    --count_;
    // The starts are shifted before the erase, which would invalidate block; an emptied block is
    // then removed because UpperBound reads the last line of each block.
    MoveStarts(block, -1);
    if (block->lines.empty()) blocks_.erase(block);
}

void TOrvLineBlocks::Clear() {
    blocks_.clear();
    count_ = 0;
}

std::vector<AnsiString> TOrvLineBlocks::Take() {
    std::vector<AnsiString> lines;
    lines.reserve(std::size_t(count_));
    for (Block& b : blocks_) std::move(b.lines.begin(), b.lines.end(), std::back_inserter(lines));
    Clear();
    return lines;
}

void TOrvLineBlocks::Assign(std::vector<AnsiString> lines) {
    Clear();
    // Blocks of kSplitAt / 2 lines leave room to grow before a split: 600 lines give blocks
    // starting at 0, 256 and 512, holding 256, 256 and 88 lines.
    for (std::size_t first = 0; first < lines.size(); first += kSplitAt / 2) {
        const std::size_t last = std::min(lines.size(), first + kSplitAt / 2);
        blocks_.push_back({int(first), {std::make_move_iterator(lines.begin() + std::ptrdiff_t(first)),
                                         std::make_move_iterator(lines.begin() + std::ptrdiff_t(last))}});
    }
    count_ = int(lines.size());
}

// Everything that can fail is done before a line moves, so a failed split changes nothing.
void TOrvLineBlocks::Split(std::vector<Block>::iterator block) {
    const std::size_t offset = std::size_t(block - blocks_.begin());
    blocks_.reserve(blocks_.size() + 1);
    // reserve may reallocate, so the iterator is rebuilt from its offset; with the room reserved,
    // the insert below cannot reallocate after lines have moved.
    block = blocks_.begin() + std::ptrdiff_t(offset);
    const std::size_t half = block->lines.size() / 2;
    Block second{block->start + int(half), {}};
    second.lines.reserve(block->lines.size() - half);
    std::move(block->lines.begin() + std::ptrdiff_t(half), block->lines.end(), std::back_inserter(second.lines));
    block->lines.erase(block->lines.begin() + std::ptrdiff_t(half), block->lines.end());
    blocks_.insert(block + 1, std::move(second));
}

void TOrvLineBlocks::MoveStarts(std::vector<Block>::iterator after, int by) {
    for (auto b = std::next(after); b != blocks_.end(); ++b) b->start += by;
}
