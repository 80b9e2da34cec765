#include "qt/analysis/noise_dialog.h"

#include "engine/analysis/noise_tolerance.h"
#include "ui/analysis/trained_matrix.h"

namespace ham::qt {
namespace {

// The progress of one of count parts of the work, as a share of the whole.
class PartProgress final : public ham::AnalysisProgress {
 public:
  PartProgress(ham::AnalysisProgress& whole, int part, int count) : whole_(whole), part_(part), count_(count) {}
  bool proceed(std::int64_t done, std::int64_t total) override {
    constexpr std::int64_t kPerPart = 1000;
    return whole_.proceed(part_ * kPerPart + (total > 0 ? done * kPerPart / total : 0), count_ * kPerPart);
  }

 private:
  ham::AnalysisProgress& whole_;
  int part_;
  int count_;
};

}  // namespace

NoiseDialog::NoiseDialog(QWidget* parent)
    : AnalysisDialog(tr("Noise tolerance"), parent), maxFlips_(new QSpinBox), samples_(new QSpinBox),
      seed_(new QSpinBox) {
  const ham::NoiseRequest defaults;
  maxFlips_->setRange(0, ham::kVectorLength);
  maxFlips_->setValue(3);
  samples_->setRange(1, 100000000);
  samples_->setValue(static_cast<int>(defaults.samples));
  seed_->setRange(0, 1000000000);
  seed_->setValue(static_cast<int>(defaults.seed));
  settings().addRow(tr("Flipped elements up to K:"), maxFlips_);
  settings().addRow(tr("Sample size where all combinations are too many:"), samples_);
  settings().addRow(tr("Seed of the sample:"), seed_);
}

AnalysisResult NoiseDialog::analyse(ham::AnalysisProgress& progress) {
  const ham::PairList pairs = ham::trainedPairs();
  AnalysisResult result;
  result.table.header = {"direction"};
  result.chartTitle = tr("Noise tolerance of %n pair(s)", nullptr, static_cast<int>(pairs.size()));
  result.xLabel = tr("flipped elements k");
  result.yLabel = tr("share recalled exactly");
  result.yRange = std::make_pair(0.0, 1.0);
  const struct {
    ham::RecallDirection direction;
    const char* name;
    QColor color;
  } directions[] = {{ham::RecallDirection::AToB, "A to B", QColor(31, 119, 180)},
                    {ham::RecallDirection::BToA, "B to A", QColor(214, 39, 40)}};
  for (int part = 0; part < 2; ++part) {
    ham::NoiseRequest request;
    request.direction = directions[part].direction;
    request.maxFlips = maxFlips_->value();
    request.samples = samples_->value();
    request.seed = static_cast<std::uint64_t>(seed_->value());
    PartProgress partProgress(progress, part, 2);
    const std::vector<ham::NoiseRow> rows = ham::noiseTable(pairs, request, &partProgress);
    const ham::CsvTable table = ham::noiseCsv(rows);
    if (part == 0) result.table.header.insert(result.table.header.end(), table.header.begin(), table.header.end());
    AnalysisSeries series{QString::fromLatin1(directions[part].name), directions[part].color, {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::vector<std::string> row{directions[part].name};
      row.insert(row.end(), table.rows[i].begin(), table.rows[i].end());
      result.table.rows.push_back(std::move(row));
      series.points.emplace_back(rows[i].flips, rows[i].exactShare());
    }
    result.series.push_back(std::move(series));
  }
  return result;
}

}  // namespace ham::qt
