// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fit_day.h"

#include "model/columns.h"
#include "model/number_text.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Fodrina {

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// A row's place in the fit: fixed at its amount, or free on a grid of steps between two counts.
struct Place
{
    bool Fixed = true;
    double Grams = 0; // a fixed row's amount
    double Step = FitStepGrams;
    bool InMeasures = false;
    qint64 Lowest = 0, Highest = 0; // the counts of steps allowed
    double Scale = 1;               // the amount the row's relative change is measured against
};

bool Known(double Value)
{
    return std::isfinite(Value) && Value >= 0;
}

double Per100(const FitRow &Row, size_t Target)
{
    return Target < Row.Per100g.size() ? Row.Per100g[Target] : Nan;
}

std::pair<qint64, qint64> Counts(double Low, double High, double Step)
{
    // A hair of tolerance: 0.1 * 3 is not quite 0.3.
    const double Eps = 1e-9;
    const double L = std::ceil(Low / Step - Eps), H = std::floor(High / Step + Eps);
    constexpr double Most = 1e9; // far beyond any day's grams
    return {qint64(std::clamp(L, 0.0, Most)), qint64(std::clamp(H, -1.0, Most))};
}

Place PlaceOf(const FitRow &Row)
{
    Place P;
    const double Chosen = Known(Row.Grams) ? Row.Grams : 0;
    P.Grams = Chosen;
    if (Row.Locked || !Known(Row.Grams))
        return P;
    const auto [Low, High] = FitBoundsOf(Row);
    P.Scale = Chosen > 0 ? Chosen : std::max(High, 1.0);
    if (High <= Low) {
        P.Grams = Low;
        return P;
    }
    if (Row.MeasureGrams > 0 && std::isfinite(Row.MeasureGrams)) {
        const auto [L, H] = Counts(Low, High, Row.MeasureGrams);
        if (L <= H) {
            P.Fixed = L == H;
            P.Step = Row.MeasureGrams;
            P.InMeasures = true;
            P.Lowest = L;
            P.Highest = H;
            P.Grams = double(L) * P.Step;
            return P;
        }
    }
    const auto [L, H] = Counts(Low, High, FitStepGrams);
    if (L > H) {
        // No 5 g step lies within the bounds: the amount nearest to the chosen one that does.
        P.Grams = std::clamp(Chosen, Low, High);
        return P;
    }
    P.Fixed = L == H;
    P.Lowest = L;
    P.Highest = H;
    P.Grams = double(L) * P.Step;
    return P;
}

// min |M y - d|^2 with Lower <= y <= Upper, M of full column rank: a primal active-set method over the
// normal equations. Each pass solves for the free variables with the others at their bounds; a step
// that would leave the box stops at the first bound met, which then holds that variable; at the
// optimum of a working set, a variable at a bound whose gradient points inward is let go. The
// objective falls at every step, so no working set comes back and the method ends; the cap only
// guards against rounding at a tie.
Eigen::VectorXd SolveBounded(const Eigen::MatrixXd &M, const Eigen::VectorXd &D, const Eigen::VectorXd &Lower,
                             const Eigen::VectorXd &Upper, const Eigen::VectorXd &Start)
{
    const Eigen::Index N = M.cols();
    const Eigen::MatrixXd H = M.transpose() * M;
    const Eigen::VectorXd G = M.transpose() * D;
    Eigen::VectorXd Y = Start.cwiseMax(Lower).cwiseMin(Upper);
    enum class State : char { Free, AtLower, AtUpper };
    std::vector<State> States(size_t(N), State::Free);
    const double Tol = 1e-12 * std::max(1.0, H.diagonal().cwiseAbs().maxCoeff());

    for (int Pass = 0; Pass < 10 * int(N) + 50; ++Pass) {
        std::vector<Eigen::Index> Free;
        for (Eigen::Index I = 0; I < N; ++I)
            if (States[size_t(I)] == State::Free)
                Free.push_back(I);
        const auto F = Eigen::Index(Free.size());
        Eigen::VectorXd Z(F);
        if (F > 0) {
            Eigen::MatrixXd Hff(F, F);
            Eigen::VectorXd Rhs(F);
            for (Eigen::Index A = 0; A < F; ++A) {
                Rhs(A) = G(Free[size_t(A)]);
                for (Eigen::Index J = 0; J < N; ++J)
                    if (States[size_t(J)] != State::Free)
                        Rhs(A) -= H(Free[size_t(A)], J) * Y(J);
                for (Eigen::Index B = 0; B < F; ++B)
                    Hff(A, B) = H(Free[size_t(A)], Free[size_t(B)]);
            }
            Z = Hff.ldlt().solve(Rhs);
        }
        // The longest step toward Z that stays within the bounds.
        double Alpha = 1;
        Eigen::Index Blocking = -1;
        bool BlockedLow = false;
        for (Eigen::Index A = 0; A < F; ++A) {
            const Eigen::Index I = Free[size_t(A)];
            const double Move = Z(A) - Y(I);
            double Room = 1;
            if (Z(A) < Lower(I) && Move < 0)
                Room = (Lower(I) - Y(I)) / Move;
            else if (Z(A) > Upper(I) && Move > 0)
                Room = (Upper(I) - Y(I)) / Move;
            if (Room < Alpha) {
                Alpha = std::max(Room, 0.0);
                Blocking = I;
                BlockedLow = Move < 0;
            }
        }
        for (Eigen::Index A = 0; A < F; ++A) {
            const Eigen::Index I = Free[size_t(A)];
            Y(I) = std::clamp(Y(I) + Alpha * (Z(A) - Y(I)), Lower(I), Upper(I));
        }
        if (Blocking >= 0) {
            Y(Blocking) = BlockedLow ? Lower(Blocking) : Upper(Blocking);
            States[size_t(Blocking)] = BlockedLow ? State::AtLower : State::AtUpper;
            continue;
        }
        // Optimal for this working set: let go the bound whose gradient points inward most.
        const Eigen::VectorXd Gradient = H * Y - G;
        Eigen::Index Release = -1;
        double Most = Tol;
        for (Eigen::Index I = 0; I < N; ++I) {
            const double Inward = States[size_t(I)] == State::AtLower   ? -Gradient(I)
                                  : States[size_t(I)] == State::AtUpper ? Gradient(I)
                                                                        : 0;
            if (Inward > Most) {
                Most = Inward;
                Release = I;
            }
        }
        if (Release < 0)
            break;
        States[size_t(Release)] = State::Free;
    }
    return Y;
}

} // namespace

std::pair<double, double> FitBoundsOf(const FitRow &Row)
{
    const double Chosen = Known(Row.Grams) ? Row.Grams : 0;
    if (Row.Locked)
        return {Chosen, Chosen};
    const auto Usable = [](const std::optional<double> &Bound) {
        return Bound && std::isfinite(*Bound) ? std::optional(std::max(*Bound, 0.0)) : std::nullopt;
    };
    const double Low = Usable(Row.MinGrams).value_or(Chosen / 4);
    const double High = Usable(Row.MaxGrams).value_or(Chosen * 3);
    return {Low, std::max(Low, High)};
}

bool FitResult::AllMet() const
{
    return std::all_of(Targets.begin(), Targets.end(), [](const TargetOutcome &T) { return !T.Used || T.Met; });
}

FitResult FitDay(const FitProblem &Problem)
{
    const size_t N = Problem.Rows.size(), Targets = Problem.Targets.size();
    FitResult Result;
    Result.Grams.resize(N);
    Result.Measures.assign(N, 0);
    Result.Targets.resize(Targets);

    // A target is used when it is wanted and every food's amount of it is known.
    std::vector<size_t> Used;
    for (size_t K = 0; K < Targets; ++K) {
        const FitTarget &T = Problem.Targets[K];
        const bool Wanted = std::isfinite(T.Wanted) && T.Wanted > 0 && std::isfinite(T.Weight) && T.Weight > 0;
        const bool AllKnown =
            std::all_of(Problem.Rows.begin(), Problem.Rows.end(), [K](const FitRow &R) { return Known(Per100(R, K)); });
        Result.Targets[K].Used = Wanted && AllKnown;
        Result.Targets[K].Wanted = T.Wanted;
        if (Result.Targets[K].Used)
            Used.push_back(K);
    }
    const auto U = Eigen::Index(Used.size());
    std::vector<bool> AtLeast(size_t(U), false);
    for (Eigen::Index A = 0; A < U; ++A)
        AtLeast[size_t(A)] = Problem.Targets[Used[size_t(A)]].AtLeast;

    std::vector<Place> Places(N);
    std::vector<size_t> Free;
    for (size_t I = 0; I < N; ++I) {
        Places[I] = PlaceOf(Problem.Rows[I]);
        Result.Grams[I] = Places[I].Grams;
        if (!Places[I].Fixed)
            Free.push_back(I);
    }
    const auto F = Eigen::Index(Free.size());
    const double Pull = std::isfinite(Problem.Pull) && Problem.Pull > 0 ? Problem.Pull : 1e-3;

    // Per target: how much one step of each free row moves its weighted relative error, and the error
    // of the fixed rows and the target itself.
    Eigen::MatrixXd StepEffect(U, F);
    Eigen::VectorXd FixedError(U);
    for (Eigen::Index A = 0; A < U; ++A) {
        const size_t K = Used[size_t(A)];
        const double Factor = Problem.Targets[K].Weight / Problem.Targets[K].Wanted;
        double Fixed = -Problem.Targets[K].Wanted;
        for (size_t I = 0; I < N; ++I)
            if (Places[I].Fixed)
                Fixed += Per100(Problem.Rows[I], K) / 100 * Places[I].Grams;
        FixedError(A) = Factor * Fixed;
        for (Eigen::Index B = 0; B < F; ++B) {
            const size_t I = Free[size_t(B)];
            StepEffect(A, B) = Factor * Per100(Problem.Rows[I], K) / 100 * Places[I].Step;
        }
    }

    if (F > 0) {
        // Continuous amounts first, counted in steps: min |StepEffect s + FixedError|^2 plus the pull
        // of each count toward the chosen amount, relative to it; the targets Dropped left out.
        const auto SolveWithout = [&](const std::vector<bool> &Dropped) {
            Eigen::MatrixXd M = Eigen::MatrixXd::Zero(U + F, F);
            Eigen::VectorXd D = Eigen::VectorXd::Zero(U + F), Lower(F), Upper(F), Start(F);
            for (Eigen::Index A = 0; A < U; ++A)
                if (!Dropped[size_t(A)]) {
                    M.row(A) = StepEffect.row(A);
                    D(A) = -FixedError(A);
                }
            for (Eigen::Index B = 0; B < F; ++B) {
                const Place &P = Places[Free[size_t(B)]];
                const double Chosen = Problem.Rows[Free[size_t(B)]].Grams;
                M(U + B, B) = Pull * P.Step / P.Scale;
                D(U + B) = Pull * Chosen / P.Scale;
                Lower(B) = double(P.Lowest);
                Upper(B) = double(P.Highest);
                Start(B) = Chosen / P.Step;
            }
            return Eigen::VectorXd(SolveBounded(M, D, Lower, Upper, Start));
        };
        Eigen::VectorXd Continuous = SolveWithout(std::vector<bool>(size_t(U), false));
        // A target that asks for at least its amount pulls nothing down: when the plan goes beyond it,
        // the plan without it is the optimum if it stays beyond it as well.
        std::vector<bool> Beyond(size_t(U), false);
        const Eigen::VectorXd Reached = StepEffect * Continuous + FixedError;
        for (Eigen::Index A = 0; A < U; ++A)
            Beyond[size_t(A)] = AtLeast[size_t(A)] && Reached(A) > 0;
        if (std::find(Beyond.begin(), Beyond.end(), true) != Beyond.end()) {
            const Eigen::VectorXd Freer = SolveWithout(Beyond);
            const Eigen::VectorXd Then = StepEffect * Freer + FixedError;
            bool Stays = true;
            for (Eigen::Index A = 0; A < U; ++A)
                Stays = Stays && (!Beyond[size_t(A)] || Then(A) >= 0);
            if (Stays)
                Continuous = Freer;
        }

        // Whole steps, then single and paired steps while they lower the cost.
        std::vector<qint64> Count(static_cast<size_t>(F));
        for (Eigen::Index B = 0; B < F; ++B)
            Count[size_t(B)] = std::clamp(qint64(std::llround(Continuous(B))), Places[Free[size_t(B)]].Lowest,
                                          Places[Free[size_t(B)]].Highest);
        Eigen::VectorXd Error = FixedError;
        for (Eigen::Index B = 0; B < F; ++B)
            Error += StepEffect.col(B) * double(Count[size_t(B)]);
        // The cost of the targets' errors: a target of at least its amount costs nothing beyond it.
        const auto ErrorCost = [&](const Eigen::VectorXd &E) {
            double Cost = 0;
            for (Eigen::Index A = 0; A < U; ++A) {
                const double Off = AtLeast[size_t(A)] ? std::min(E(A), 0.0) : E(A);
                Cost += Off * Off;
            }
            return Cost;
        };
        const auto PullOf = [&](Eigen::Index B, qint64 C) {
            const size_t I = Free[size_t(B)];
            const double Off = Pull * (double(C) * Places[I].Step - Problem.Rows[I].Grams) / Places[I].Scale;
            return Off * Off;
        };
        const auto Allowed = [&](Eigen::Index B, int Delta) {
            const qint64 C = Count[size_t(B)] + Delta;
            const Place &P = Places[Free[size_t(B)]];
            return C >= P.Lowest && C <= P.Highest;
        };
        // The kilocalories' place among the used targets (they come first when used).
        const Eigen::Index Hard = !Used.empty() && Used.front() == 0 ? 0 : -1;
        const double HardTolerance =
            Hard == 0 ? Problem.Targets[0].Weight * std::max(Problem.Targets[0].Tolerance, 0.0) : 0;
        struct Move
        {
            Eigen::Index A = -1, B = -1;
            qint64 Da = 0, Db = 0;
        };
        const auto Changed = [&](const Move &Mv) {
            Eigen::VectorXd E = Error + StepEffect.col(Mv.A) * double(Mv.Da);
            if (Mv.B >= 0)
                E += StepEffect.col(Mv.B) * double(Mv.Db);
            return E;
        };
        const auto CostOf = [&](const Move &Mv, const Eigen::VectorXd &E) {
            double Cost = ErrorCost(E) - PullOf(Mv.A, Count[size_t(Mv.A)]) + PullOf(Mv.A, Count[size_t(Mv.A)] + Mv.Da);
            if (Mv.B >= 0)
                Cost += PullOf(Mv.B, Count[size_t(Mv.B)] + Mv.Db) - PullOf(Mv.B, Count[size_t(Mv.B)]);
            return Cost;
        };
        // Paired steps grow with the square of the foods: beyond the day the fit is made for (a list
        // of some hundred rows loaded from files), single steps alone keep it quick.
        const Eigen::Index Paired = F <= 60 ? F : 0;
        const auto ForEachMove = [&](auto &&Visit) {
            for (Eigen::Index A = 0; A < F; ++A)
                for (int Da : {1, -1}) {
                    if (!Allowed(A, Da))
                        continue;
                    Visit(Move{A, -1, Da, 0});
                    for (Eigen::Index B = A + 1; B < Paired; ++B)
                        for (int Db : {1, -1})
                            if (Allowed(B, Db))
                                Visit(Move{A, B, Da, Db});
                }
        };
        const auto Take = [&](const Move &Mv) {
            Error = Changed(Mv);
            Count[size_t(Mv.A)] += Mv.Da;
            if (Mv.B >= 0)
                Count[size_t(Mv.B)] += Mv.Db;
        };
        // For the kilocalories: one step of a row and as many of another as make up for it best.
        const auto ForEachMakingUp = [&](auto &&Visit) {
            for (Eigen::Index A = 0; A < F; ++A)
                for (int Da : {1, -1}) {
                    if (!Allowed(A, Da))
                        continue;
                    const double Left = Error(0) + StepEffect(0, A) * Da;
                    for (Eigen::Index B = 0; B < F; ++B) {
                        if (B == A || !(StepEffect(0, B) > 0))
                            continue;
                        const Place &P = Places[Free[size_t(B)]];
                        const qint64 Now = Count[size_t(B)];
                        const qint64 Db =
                            std::clamp(qint64(std::llround(-Left / StepEffect(0, B))), P.Lowest - Now, P.Highest - Now);
                        if (Db != 0)
                            Visit(Move{A, B, Da, Db});
                    }
                }
        };
        const int MostMoves = 20 * int(F) + 200;
        // The kilocalories first: steps that bring them nearer while they are beyond their tolerance.
        for (int Round = 0; Hard == 0 && std::abs(Error(0)) > HardTolerance && Round < MostMoves; ++Round) {
            Move Best;
            double BestHard = std::abs(Error(0)), BestCost = std::numeric_limits<double>::infinity();
            const auto Consider = [&](const Move &Mv) {
                const Eigen::VectorXd E = Changed(Mv);
                const double H = std::abs(E(0)), Cost = CostOf(Mv, E);
                if (H < BestHard - 1e-12 || (H <= BestHard && Best.A >= 0 && Cost < BestCost)) {
                    Best = Mv;
                    BestHard = H;
                    BestCost = Cost;
                }
            };
            ForEachMove(Consider);
            ForEachMakingUp(Consider);
            if (Best.A < 0)
                break;
            Take(Best);
        }
        // Then the whole cost, never taking the kilocalories beyond their tolerance once within it.
        for (int Round = 0; Round < MostMoves; ++Round) {
            double Cost = ErrorCost(Error);
            for (Eigen::Index B = 0; B < F; ++B)
                Cost += PullOf(B, Count[size_t(B)]);
            const bool HardMet = Hard == 0 && std::abs(Error(0)) <= HardTolerance;
            Move Best;
            double BestCost = Cost - 1e-12 * std::max(1.0, Cost);
            ForEachMove([&](const Move &Mv) {
                const Eigen::VectorXd E = Changed(Mv);
                if (HardMet && std::abs(E(0)) > HardTolerance)
                    return;
                const double New = Cost + CostOf(Mv, E) - ErrorCost(Error);
                if (New < BestCost) {
                    Best = Mv;
                    BestCost = New;
                }
            });
            if (Best.A < 0)
                break;
            Take(Best);
        }
        for (Eigen::Index B = 0; B < F; ++B) {
            const size_t I = Free[size_t(B)];
            Result.Grams[I] = double(Count[size_t(B)]) * Places[I].Step;
            if (Places[I].InMeasures)
                Result.Measures[I] = int(Count[size_t(B)]);
        }
    }
    for (size_t I = 0; I < N; ++I)
        if (Places[I].Fixed && Places[I].InMeasures)
            Result.Measures[I] = int(Places[I].Lowest);

    for (size_t K = 0; K < Targets; ++K) {
        TargetOutcome &Out = Result.Targets[K];
        if (!Out.Used)
            continue;
        for (size_t I = 0; I < N; ++I) {
            const double PerGram = Per100(Problem.Rows[I], K) / 100;
            Out.Before += PerGram * (Known(Problem.Rows[I].Grams) ? Problem.Rows[I].Grams : 0);
            Out.Reached += PerGram * Result.Grams[I];
        }
        Out.OffBy = Out.Reached - Out.Wanted;
        const double Allowed = Problem.Targets[K].Tolerance * Out.Wanted * (1 + 1e-9);
        Out.Met = Problem.Targets[K].AtLeast ? Out.OffBy >= -Allowed : std::abs(Out.OffBy) <= Allowed;
    }
    return Result;
}

// --- the meal list's rows ---

std::vector<FitTarget> DayFitTargets(double Kcal, const std::array<double, 3> &MacroGrams, double FiberGrams)
{
    std::vector<FitTarget> Targets{{Kcal, FitKcalWeight, FitKcalTolerance}};
    for (double Grams : MacroGrams)
        Targets.push_back({Grams, 1, 0.1});
    Targets.push_back({FiberGrams, 0.5, 0.1, true});
    return Targets;
}

double FiberTarget(double Kcal)
{
    return Kcal > 0 && std::isfinite(Kcal) ? Kcal / 1000 * 14 : 0;
}

std::optional<FitRow> FitRowOf(const TableRow &Row)
{
    if (IsBlankMealRow(Row))
        return std::nullopt;
    const double Grams = TextToFloat(Row.CellView(MealColumn::Grams), 0);
    if (!(Grams > 0) || !std::isfinite(Grams))
        return std::nullopt;
    FitRow Fit;
    Fit.Grams = Grams;
    Fit.Per100g.resize(FitQuantityCount, Nan);
    Fit.Per100g[FitKcal] = std::max(TextToFloat(Row.CellView(MealColumn::Energy), 0), 0.0);
    const int Cells[] = {MealColumn::Protein, MealColumn::Fat, MealColumn::Carbohydrate};
    for (int Q = FitProtein; Q <= FitCarbohydrate; ++Q) {
        const QStringView Cell = Row.CellView(Cells[Q - FitProtein]);
        if (!Cell.trimmed().isEmpty())
            Fit.Per100g[size_t(Q)] = std::max(TextToFloat(Cell, 0), 0.0) / Grams * 100;
    }
    if (const std::optional<double> Fiber = NutrientsOfMealRow(Row).Value(Nutrient::Fiber))
        Fit.Per100g[FitFiber] = *Fiber / Grams * 100;
    return Fit;
}

NutrientsPer100g RowNutrientsPer100g(const TableRow &Row, const NutrientsPer100g *Known)
{
    const QString Grams = Row.Cell(MealColumn::Grams);
    const double Weight = TextToFloat(Grams, 0);
    const int Cells[] = {MealColumn::Protein, MealColumn::Fat, MealColumn::Carbohydrate};
    NutrientsPer100g Per100g;
    for (size_t N = 0; N < 3; ++N) {
        const QString Cell = Row.Cell(Cells[N]);
        if (Cell.trimmed().isEmpty())
            continue; // unknown stays unknown
        if (Known && NutrientGramsText(Grams, (*Known)[N]) == Cell) {
            Per100g[N] = (*Known)[N];
            continue;
        }
        // Worked out from the row, to the thousandth of a gram the product tables are written in.
        const double Value = Weight > 0 ? TextToFloat(Cell, 0) / Weight * 100 : 0;
        Per100g[N] = FloatToText(RoundHalfEven(Value * 1000) / 1000);
    }
    // The other nutrients: the table's when a portion of them gives the row's own, else the row's.
    const NutrientValues &Own = NutrientsOfMealRow(Row);
    if (Known && PortionNutrients(Grams, Known->More) == Own)
        Per100g.More = Known->More;
    else if (Weight > 0)
        Per100g.More = Own.Scaled(100 / Weight);
    return Per100g;
}

std::optional<TableRow> MealRowWithGrams(const TableRow &Row, double Grams, const NutrientsPer100g &Per100g,
                                         const AmountWords &Words)
{
    // One gram times Grams: a measure of 14.2 g in whole numbers comes out as a portion of it would.
    const auto Made = PortionOf(0, 1, Grams, Row.Cell(MealColumn::Energy), Words);
    if (!Made)
        return std::nullopt;
    TableRow New = Row;
    New.SetCell(MealColumn::Weight, Made->WeightText);
    New.SetCell(MealColumn::Grams, Made->GramsText);
    New.SetCell(MealColumn::Kcal, Made->FinalKcalText);
    const int Cells[] = {MealColumn::Protein, MealColumn::Fat, MealColumn::Carbohydrate};
    for (size_t N = 0; N < 3; ++N)
        New.SetCell(Cells[N], NutrientGramsText(Made->GramsText, Per100g[N]));
    New.SetNutrients(PortionNutrients(Made->GramsText, Per100g.More));
    return New;
}

DayFit DayFitOf(std::vector<TableRow> Rows, std::vector<FitTarget> Targets, const QHash<QString, FitProduct> &Products)
{
    DayFit Day;
    Day.Rows = std::move(Rows);
    Day.Problem.Targets = std::move(Targets);
    for (size_t I = 0; I < Day.Rows.size(); ++I) {
        std::optional<FitRow> Row = FitRowOf(Day.Rows[I]);
        if (!Row)
            continue;
        const auto Product = Products.constFind(Day.Rows[I].Cell(MealColumn::Name));
        const bool Found = Product != Products.constEnd();
        const Measure HouseholdMeasure = Found ? Product->HouseholdMeasure : Measure{};
        Row->MeasureGrams = TextToFloat(HouseholdMeasure.Grams, 0);
        Row->Per100g.resize(std::max(Row->Per100g.size(), Day.Problem.Targets.size()), Nan);
        Day.ListRows.push_back(int(I));
        Day.Per100g.push_back(RowNutrientsPer100g(Day.Rows[I], Found ? &Product->Per100g : nullptr));
        Day.MeasureNames.push_back(Row->MeasureGrams > 0 ? HouseholdMeasure.Name : QString());
        Day.Problem.Rows.push_back(std::move(*Row));
    }
    return Day;
}

std::vector<TableRow> FittedRows(const DayFit &Day, const FitResult &Result, const AmountWords &Words)
{
    std::vector<TableRow> Rows = Day.Rows;
    for (size_t I = 0; I < Day.ListRows.size() && I < Result.Grams.size(); ++I) {
        if (Result.Grams[I] == Day.Problem.Rows[I].Grams)
            continue; // unchanged: kept byte for byte
        if (std::optional<TableRow> New =
                MealRowWithGrams(Day.Rows[size_t(Day.ListRows[I])], Result.Grams[I], Day.Per100g[I], Words))
            Rows[size_t(Day.ListRows[I])] = std::move(*New);
    }
    return Rows;
}

QString MeasureCountText(int Count, const QString &MeasureName)
{
    return IntToText(Count) + QStringLiteral(" × ") + MeasureName.trimmed();
}

} // namespace Fodrina
