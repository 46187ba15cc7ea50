// SPDX-License-Identifier: GPL-3.0-or-later
// Batch lines in blocks: a reader, workers on blocks, and a writer that keeps the input order;
// the main thread reads and writes, and converts blocks while it waits.
#include "cli/batch.h"

#include <algorithm>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "cli/batch_line.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/birth_chart.h"
#include "engine/chart.h"

namespace kazane::cli {
namespace {

// A batch line is at most as long as a chart file's line may be.
constexpr std::size_t MaxBatchLineLength = CCsvFile::MaxLineLength;

// Input is read this much at a time; a block holds that much and the end of its last line. A
// block's output is some fifteen times that, and every page of it the program touches first
// costs a fault, dear on a virtual machine: the blocks are no larger than it takes to keep the
// threads from waiting on each other, and each slot of the ring keeps its room.
constexpr std::size_t BlockBytes = 16 * 1024;
// Slots of the ring for each thread that converts: one block being converted, one read ahead.
constexpr std::size_t SlotsPerConverter = 2;

struct Block {
    std::string input;  // whole lines, each ending in LF but for the last line of the input
    long firstLine = 1;
    std::string output;    // the chart-file lines of the good lines
    std::string messages;  // one line for each bad line
};

// The number of LFs in `bytes`, each found by memchr: a byte-by-byte count takes the reading
// thread several times as long.
long lineEnds(std::string_view bytes) {
    long count = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', end + 1)) ++count;
    return count;
}

// Cuts the input into blocks of whole lines and numbers them. A line longer than the longest
// allowed is cut to one byte more than that, enough to be reported as too long, and the rest of
// it skipped, so that a line of any length costs no more memory than that.
class BlockReader {
public:
    explicit BlockReader(std::streambuf& in) : in_(in) {}

    // Fills `block` with the next lines; false when the input had none left.
    bool next(Block& block) {
        block.input.reserve(2 * BlockBytes);  // kept for the blocks that come into the slot after it
        block.input.assign(rest_);            // the start of the first line, read with the last block
        rest_.clear();
        block.firstLine = nextLine_;
        // The bytes read with the last block hold a line end only after a line that was cut.
        if (!keepWholeLines(block.input, 0)) {
            while (!ended_) {  // block.input is the start of one line
                const std::size_t before = block.input.size();
                if (read(block.input) == 0 || keepWholeLines(block.input, before)) break;
                if (block.input.size() > MaxBatchLineLength) {
                    block.input.resize(MaxBatchLineLength + 1);
                    block.input += '\n';
                    skipRestOfLine();
                    break;
                }
            }
        }
        nextLine_ += lineEnds(block.input);
        return !block.input.empty();
    }

private:
    // Adds up to BlockBytes of input to `bytes`; the number of bytes added.
    std::size_t read(std::string& bytes) {
        const std::size_t start = bytes.size();
        bytes.resize(start + BlockBytes);
        const auto count = static_cast<std::size_t>(
            std::max<std::streamsize>(0, in_.sgetn(bytes.data() + start, static_cast<std::streamsize>(BlockBytes))));
        bytes.resize(start + count);
        if (count == 0) ended_ = true;
        return count;
    }

    // When `bytes` hold a LF at or after `from`, the bytes after the last one move to the next
    // block, and true.
    bool keepWholeLines(std::string& bytes, std::size_t from) {
        const std::size_t lastEnd = std::string_view(bytes).substr(from).rfind('\n');
        if (lastEnd == std::string_view::npos) return false;
        rest_.assign(bytes, from + lastEnd + 1);
        bytes.resize(from + lastEnd + 1);
        return true;
    }

    // Drops input up to and with the next LF; what follows it starts the next block.
    void skipRestOfLine() {
        while (read(rest_) != 0) {
            const std::size_t end = rest_.find('\n');
            if (end != std::string::npos) {
                rest_.erase(0, end + 1);
                return;
            }
            rest_.clear();
        }
    }

    std::streambuf& in_;
    std::string rest_;
    long nextLine_ = 1;
    bool ended_ = false;
};

// One "DATE [HOUR]" line without its LF: its chart-file line goes to `block.output`, or a
// message naming it to `block.messages`.
void convertLine(std::string_view line, long lineNumber, const BatchOptions& options, Block& block) {
    convertBatchLine(line, lineNumber, options.chart, options.classical, block.output, block.messages);
}

void convertBlock(Block& block, const BatchOptions& options) {
    block.output.clear();
    block.messages.clear();
    // Room for a block's lines at once (a line of "DATE HOUR" becomes some fifteen times its
    // length, a classical one with details twenty), kept for the blocks that come into the slot
    // after it. Only the pages written to are ever touched.
    block.output.reserve(BlockBytes * 24);
    std::string_view rest = block.input;
    for (long lineNumber = block.firstLine; !rest.empty(); ++lineNumber) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        convertLine(rest.substr(0, end), lineNumber, options, block);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

// Blocks go round a ring of slots: the main thread fills slot n % size, a worker or the main
// thread itself converts it, and the main thread writes it once every block before it is
// written. At most `size` blocks are in hand at a time, whatever the length of the input.
class BlockRing {
public:
    BlockRing(std::size_t size, unsigned workerCount, const BatchOptions& options) : slots_(size), options_(options) {
        try {
            for (unsigned i = 0; i < workerCount; ++i) workers_.emplace_back([this] { work(); });
        } catch (...) {  // no thread to be had: the workers started return before they are joined
            close();
            throw;
        }
    }
    ~BlockRing() { close(); }
    BlockRing(const BlockRing&) = delete;
    BlockRing& operator=(const BlockRing&) = delete;

    std::size_t size() const { return slots_.size(); }
    Block& block(long sequence) { return slots_[slotOf(sequence)].block; }

    // The main thread: block `sequence` is filled and may be converted.
    void filled(long sequence) {
        {
            const std::lock_guard lock(mutex_);
            filledCount_ = sequence + 1;
        }
        blockFilled_.notify_one();
    }

    // The main thread, which writes block `sequence` next: true once that block is converted.
    // Until then the main thread converts the oldest filled block that no worker has taken (false
    // after one), or waits when the workers have taken them all.
    bool convertedOrHelp(long sequence) {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[slotOf(sequence)];
        if (!slot.converted) {
            if (convertNext(lock)) return false;
            blockConverted_.wait(lock, [&] { return slot.converted; });
        }
        slot.converted = false;
        return true;
    }

private:
    struct Slot {
        Block block;
        bool converted = false;
    };

    // The workers finish the blocks already filled, then return.
    void close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        blockFilled_.notify_all();
    }

    // Converts the oldest filled block that no one has taken, the lock released meanwhile; false
    // when there is none.
    bool convertNext(std::unique_lock<std::mutex>& lock) {
        if (nextToConvert_ == filledCount_) return false;
        Slot& slot = slots_[slotOf(nextToConvert_++)];
        lock.unlock();
        convertBlock(slot.block, options_);
        lock.lock();
        slot.converted = true;
        return true;
    }

    // A worker: converts blocks as they are filled until the ring is closed.
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            blockFilled_.wait(lock, [&] { return closed_ || nextToConvert_ < filledCount_; });
            if (!convertNext(lock)) return;
            blockConverted_.notify_one();  // the main thread may be waiting for it
        }
    }

    std::size_t slotOf(long sequence) const { return static_cast<std::size_t>(sequence) % slots_.size(); }

    std::vector<Slot> slots_;
    const BatchOptions& options_;
    std::mutex mutex_;
    std::condition_variable blockFilled_;     // the workers wait for a block to convert
    std::condition_variable blockConverted_;  // the main thread waits for the block it writes next
    long filledCount_ = 0;
    long nextToConvert_ = 0;
    bool closed_ = false;
    std::vector<std::jthread> workers_;  // last, so that they are joined before the rest goes
};

}  // namespace

int runBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchOptions& options) {
    // The main thread converts blocks too, between reading and writing them.
    const unsigned converters = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    BlockRing ring(SlotsPerConverter * converters, converters - 1, options);

    BlockReader reader(*in.rdbuf());
    int status = 0;
    long filled = 0;  // blocks read and handed to the ring
    bool inputEnded = false;
    for (long written = 0; out;) {
        // Read ahead while a slot is free, then write the oldest block once it is converted,
        // converting blocks meanwhile.
        while (!inputEnded && filled - written < static_cast<long>(ring.size())) {
            inputEnded = !reader.next(ring.block(filled));
            if (!inputEnded) ring.filled(filled++);
        }
        if (written == filled) break;
        if (!ring.convertedOrHelp(written)) continue;
        const Block& block = ring.block(written++);
        out.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
        err << block.messages;
        if (!block.messages.empty()) status = 1;
    }
    return status;
}

}  // namespace kazane::cli
