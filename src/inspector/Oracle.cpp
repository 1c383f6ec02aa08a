/*
 * Runs Yi King draws with three animated coins and reads six line values as a hexagram. Pressing
 * the button (appuie) starts the three coin timers. Releasing it (relache) disables the panel and
 * arms a stop timer of 1.5 to 4 s. When that timer fires it sets finTirage, and each coin then
 * halts on its next image 0 or 6. Once all three have halted, Tirage scores them, writes the sum
 * (6 to 9) into the next case from the bottom and, after the sixth throw, calls lectureDemandee so
 * the cases can be read with LitCases.
 */
#include "inspector/Oracle.h"

#include <QTimer>

namespace inspecteur
{

namespace
{

// Trigrammes par code, leurs signes du trait du haut vers celui du bas.
const char* const kSignesTrigrammes[8] = {"+++", "--+", "-+-", "+--", "---", "++-", "+-+", "-++"};

// Place de chaque trait en évolution, du bas (1) vers le haut (6), telle que l'oracle l'écrit.
const char* const kPlacesEvolution[6] = {" au commencement",      " à la deuxième place",
                                         " à la troisième place", " à la quatrième place",
                                         " à la cinquième place", " en haut"};

// Button caption after NumTrait throws. Tirage only reads entries 1 to 5; the empty first entry
// just keeps the index equal to NumTrait.
const char* const kLegendes[6] = {
    "", "Deuxième tirage", "Troisième tirage", "Quatrième tirage", "Cinquième tirage", "Dernier tirage"};

// Precise timing keeps the short coin ticks of 20 to 139 ms from being coarsened.
class MinuteurQt : public Minuteur
{
public:
    MinuteurQt()
    {
        minuteur_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&minuteur_, &QTimer::timeout,
                         [this]
                         {
                             // Timer stays empty until the owner assigns it, and calling an empty
                             // std::function would throw.
                             if (Timer)
                                 Timer();
                         });
    }
    void setInterval(int millisecondes) override { minuteur_.setInterval(millisecondes); }
    int interval() const override { return minuteur_.interval(); }
    void start() override { minuteur_.start(); }
    void stop() override { minuteur_.stop(); }
    bool isActive() const override { return minuteur_.isActive(); }

private:
    QTimer minuteur_;
};

int Tire(std::mt19937_64& generateur, int min, int max)
{
    return std::uniform_int_distribution<int>(min, max)(generateur);
}

} // namespace

std::unique_ptr<Minuteur> MinuteurHorloge()
{
    return std::make_unique<MinuteurQt>();
}

int CodeTrigramme(const QString& signes)
{
    // Linear search where the code is the table position plus one. Each of the eight strings of
    // three '+'/'-' signs appears once, so any such string gets a code from 1 to 8.
    for (int code = 1; code <= 8; ++code)
        if (signes == QLatin1String(kSignesTrigrammes[code - 1]))
            return code;
    return 0;
}

LectureOracle LitCases(const CasesOracle& cases, const TablesNoms& noms)
{
    LectureOracle lecture;
    QString signes;
    for (int s = 0; s < 6; ++s)
    {
        // Cases are scanned from the top (case 0, trait 6) downward, so the first empty one is the
        // highest missing trait: an empty case 0 gives traitVide 6. Text that is not a number also
        // reads as 0.
        const int v = cases[s].valeur.toInt();
        if (v == 0)
        {
            lecture.traitVide = 6 - s;
            return lecture;
        }
        // 7 and 9 give an unbroken line '+', 6 and 8 a broken one '-'. The string is built from
        // top to bottom.
        signes += v == 7 || v == 9 ? QLatin1Char('+') : QLatin1Char('-');
    }
    // The first three signs form the upper trigram and the last three the lower one. The table is
    // indexed with the lower trigram first.
    const int haut = CodeTrigramme(signes.left(3));
    const int bas = CodeTrigramme(signes.right(3));
    lecture.numero = noms.TableHexagrammes[bas - 1][haut - 1];
    // Goes from bottom to top: a "9" in case 5 gives "9 au commencement", and a "6" in case 0
    // gives "6 en haut".
    for (int s = 5; s >= 0; --s)
        if (cases[s].valeur == QLatin1String("6") || cases[s].valeur == QLatin1String("9"))
            lecture.evolution +=
                cases[s].valeur + QString::fromUtf8(kPlacesEvolution[5 - s]) + QStringLiteral("\r\n");
    return lecture;
}

QString CleTrait(int valeur)
{
    return QStringLiteral("trait%1").arg(valeur);
}

QString ClePiece(int image)
{
    return QStringLiteral("piece%1").arg(image);
}

// The lambdas capture this, and the timers are owned by the Oracle. InitPiece must come last
// because it sets the intervals of the timers made just above.
Oracle::Oracle(const FabriqueMinuteurs& fabrique, std::uint64_t graine) : generateur_(graine)
{
    for (int c = 0; c < 3; ++c)
    {
        minuteursPieces_[c] = fabrique();
        minuteursPieces_[c]->Timer = [this, c] { echeancePiece(c); };
    }
    minuteurArret_ = fabrique();
    minuteurArret_->Timer = [this] { echeanceArret(); };
    InitPiece();
}

std::uint64_t Oracle::graineSysteme()
{
    std::random_device source;
    // The first draw is shifted into the high half and the second is XORed into the low part.
    return (static_cast<std::uint64_t>(source()) << 32) ^ source();
}

void Oracle::InitPiece()
{
    for (int c = 0; c < 3; ++c)
    {
        // Each coin gets its own start face (0 to 9) and its own tick (20 to 139 ms), so the three
        // spin at different speeds and halt at uneven times.
        FacePiece[c] = Tire(generateur_, 0, 9);
        minuteursPieces_[c]->setInterval(Tire(generateur_, 20, 139));
    }
}

void Oracle::appuie()
{
    // Ignored from relache until echeancePiece has scored the throw and re-enabled the panel.
    if (!panneauActif)
        return;
    for (auto& minuteur : minuteursPieces_)
        minuteur->start();
}

void Oracle::relache()
{
    if (!panneauActif)
        return;
    panneauActif = false;
    // The spin lasts as long as the button is held, plus this random 1.5 to 4 s.
    minuteurArret_->setInterval(Tire(generateur_, 1500, 3999));
    minuteurArret_->start();
    signaleChangement();
}

void Oracle::echeanceArret()
{
    minuteurArret_->stop();
    finTirage = true;
}

void Oracle::echeancePiece(int piece)
{
    // The coin shows the face it held and then moves on. For example, face 10 is shown, becomes 11
    // and wraps to 0.
    int& face = FacePiece[piece];
    ++face;
    if (montreFace)
        montreFace(piece, face - 1);
    if (face >= kImagesPiece)
        face = 0;
    // Une fois l'arrêt demandé, la pièce s'immobilise sur l'image 0 (pas 1) ou 6 (pas 7).
    if ((face == 7 || face == 1) && finTirage)
        minuteursPieces_[piece]->stop();

    // Only the tick that halts the last coin reaches Tirage with finTirage set. Clearing the flag
    // makes the next throw wait for a new release.
    const bool tourne =
        minuteursPieces_[0]->isActive() || minuteursPieces_[1]->isActive() || minuteursPieces_[2]->isActive();
    if (!tourne && finTirage)
    {
        finTirage = false;
        Tirage();
        panneauActif = true;
        signaleChangement();
    }
}

void Oracle::Tirage()
{
    // A coin halted on image 0 holds face 1 and scores 2; one halted on image 6 holds face 7 and
    // scores 3. Faces 1, 7, 7 give 2 + 3 + 3 = 8.
    for (int c = 0; c < 3; ++c)
        ValeurPiece[c] = FacePiece[c] == 1 ? 2 : 3;
    const int somme = ValeurPiece[0] + ValeurPiece[1] + ValeurPiece[2];
    texteSomme = QStringLiteral("= %1").arg(somme);
    // Throws fill from the bottom: NumTrait 0 writes case 5 (trait 1), and NumTrait 5 writes case
    // 0 (trait 6).
    cases[5 - NumTrait] = CaseOracle{QString::number(somme), CleTrait(somme)};

    ++NumTrait;
    // After the sixth throw, the cases are shown before lectureDemandee reads them, and the next
    // series restarts at the bottom.
    if (NumTrait > 5)
    {
        NumTrait = 0;
        signaleChangement();
        if (lectureDemandee)
            lectureDemandee();
        legendeBouton = QStringLiteral("Nouveau tirage");
    }
    else
    {
        // The first throw of a new series has just written case 5, so only cases 0 to 4 lose their
        // images.
        if (NumTrait == 1)
            for (int s = 0; s <= 4; ++s)
                cases[s].image.clear();
        legendeBouton = QString::fromUtf8(kLegendes[NumTrait]);
    }
    InitPiece();
    signaleChangement();
}

void Oracle::pose(int indiceCase, int valeur)
{
    // An out-of-range case or value is ignored without notice.
    if (indiceCase < 0 || indiceCase > 5 || valeur < 6 || valeur > 9)
        return;
    cases[indiceCase] = CaseOracle{QString::number(valeur), CleTrait(valeur)};
    signaleChangement();
}

void Oracle::signaleChangement()
{
    if (changement)
        changement();
}

} // namespace inspecteur
