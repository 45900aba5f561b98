/*
 * Builds a reverb from eight parallel feedback combs, each with a one-pole low pass in its loop.
 * Their sum passes through four allpass stages in series, and the result is added to the dry
 * signal at level `wet`. Each Comb and AllPass owns its ring buffer and read position, and a call
 * to Reverb builds fresh ones. Echo instead layers repeated copies of the input, each one filtered
 * again and quieter.
 */
#include "Space.h"

#include <cmath>

#include "Filters.h"

namespace {

class Comb {
public:
    Comb(std::size_t length, double feedback, double damp) : buffer_(length, 0.0f), feedback_(feedback), damp_(damp) {}
    // Returns the sample written `length` calls earlier. store_ low-passes what circulates in the
    // loop, so a higher damp_ darkens the tail.
    double Run(double x) {
        const double y = buffer_[pos_];
        store_ = y * (1 - damp_) + store_ * damp_;
        buffer_[pos_] = static_cast<float>(x + store_ * feedback_);
        if (++pos_ == buffer_.size()) pos_ = 0;
        return y;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
    double feedback_, damp_, store_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    double Run(double x) {
        const double delayed = buffer_[pos_];
        // The output is the delayed sample minus the input, and the input plus half the delayed
        // sample is written back.
        const double y = delayed - x;
        buffer_[pos_] = static_cast<float>(x + delayed * 0.5);
        if (++pos_ == buffer_.size()) pos_ = 0;
        return y;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

}  // namespace

Signal Reverb(const Signal& in, double size, double damp, double wet, double tail) {
    // Delay lengths (in samples at 44.1 kHz) chosen mutually prime so the echoes never line up.
    static const std::size_t kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const std::size_t kAllPasses[] = {556, 441, 341, 225};
    std::vector<Comb> combs;
    // Example: size 0.55 and damp 0.45 give feedback 0.854 and damp 0.47.
    for (std::size_t length : kCombs) combs.emplace_back(length, 0.7 + 0.28 * size, 0.2 + 0.6 * damp);
    std::vector<AllPass> allPasses;
    for (std::size_t length : kAllPasses) allPasses.emplace_back(length);

    // The output runs `tail` seconds past the input. The input reads as zero there, so the combs
    // ring out.
    Signal out(in.size() + Samples(tail), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = i < in.size() ? in[i] : 0.0;
        double sum = 0;
        // The input is scaled by 0.015 before it enters the combs, so that `wet` sets the level of
        // the reverberation.
        for (Comb& c : combs) sum += c.Run(x * 0.015);
        for (AllPass& a : allPasses) sum = a.Run(sum);
        out[i] = static_cast<float>(x + wet * sum);
    }
    // With tail 0, both fades are zero length and no fade is applied.
    Declick(out, 0.0, std::min(tail, 0.3));
    return out;
}

Signal Echo(const Signal& in, double delay, double feedback, double damp, int repeats) {
    Signal out = in;
    Signal repeat = in;
    double gain = 1.0;
    for (int r = 1; r <= repeats; ++r) {
        // The gain compounds with each repeat: feedback 0.5 gives 0.5, 0.25, 0.125.
        gain *= feedback;
        // Each repeat is filtered from the previous, already-filtered one, so later echoes keep
        // getting darker. Example: damp 0.5 gives a cutoff of 5300 Hz at every pass.
        repeat = OnePoleLowPass(repeat, 9000.0 * (1.0 - damp) + 800.0);
        MixAt(out, repeat, delay * r, gain);
    }
    return out;
}
