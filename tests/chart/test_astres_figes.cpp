// Résultats figés du placement des astres pour quatre cents naissances : palais de chaque astre,
// listes des palais, ce que le tracé reçoit, couples et avertissements, comparés à ce que le
// placement donnait quand le fichier a été écrit. Une accélération ne doit rien y changer.
// Après un changement voulu des résultats, KELAN_ECRIT_FIGES=1 récrit le fichier, à relire
// avant de l'enregistrer.
#include "chart/astres/ChargementAstres.h"
#include "chart/astres/CouplesAstres.h"
#include "platform/db/BaseDonnees.h"
#include "support/DossierEssai.h"
#include "support/ResultatsFiges.h"
#include "test_astres_commun.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace theme;

namespace
{

// KELAN_SOURCES places the frozen file in the source tree, so a rewrite lands where it can be read
// before it is recorded.
const QString kFichier = QStringLiteral(KELAN_SOURCES "/tests/chart/astres_figes.txt");

// Trunk names are indexed by trunk number minus one, and the branch names below likewise by branch
// number minus one.
const char* const kTroncs[10] = {"GIAP", "AT", "BINH", "DINH", "MAU", "KY", "CANH", "TAN", "NHAM", "QUY"};
const char* const kBranches[12] = {"Tî",  "Suu", "Dan",  "Mao", "Thin", "Ty",
                                   "Ngo", "Mui", "Than", "Dau", "Tuat", "Hoi"};

// Générateur congruentiel : la même suite de naissances à chaque essai.
struct Suite
{
    // Fixed seed: every run draws the same four hundred births, and changing the seed or the order
    // of the entre calls changes every line of the frozen file.
    quint32 etat = 12345;
    int entre(int bas, int haut)
    {
        etat = etat * 1103515245u + 12345u;
        // The state wraps modulo 2^32, and the low eight bits, the least varied in such a
        // generator, are dropped before the modulo maps the value into bas..haut; for example,
        // entre(1, 10) returns 1 plus the shifted value modulo 10.
        return bas + static_cast<int>((etat >> 8) % static_cast<quint32>(haut - bas + 1));
    }
};

QString Nombres(const int* debut, int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << QString::number(debut[i]);
    return t.join(QLatin1Char(','));
}

// Tableau is indexed from 1, so all N cells from 1 to N are written.
template <int N> QString Nombres(const Tableau<int, N>& tableau)
{
    QStringList t;
    for (int i = 1; i <= N; ++i)
        t << QString::number(tableau(i));
    return t.join(QLatin1Char(','));
}

QString Extremite(const ExtremiteCouple& e, const TablesAstres& astres, const Options& options)
{
    return QStringLiteral("%1;%2;%3;%4").arg(e.x).arg(e.y).arg(e.texteFinitEnX).arg(e.texte(astres, options));
}

// Le chantier d'un programme : tables chargées une fois, palais et tracé gardés d'un thème à
// l'autre, comme dans la fenêtre principale.
class AstresFiges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DossierEssai dossier;
        plateforme::BaseDonnees base;
        ASSERT_TRUE(
            base.ouvre(dossier.fichier("Kelan.dlg"), plateforme::BaseDonnees::Mode::LectureSeule).ok());
        ASSERT_TRUE(ChargeReferenceAstres(base, t.astres.reference()).ok());
        ConstruitTablesAstres(t.astres, true);
    }

    // Tout ce qu'une naissance fait écrire, une ligne par genre de résultat.
    QStringList ResultatsDe(const NaissanceAstres& n, int brancheEtude, int troncEtude)
    {
        // t keeps its palaces, trace and warnings from one birth to the next, so these are emptied
        // first; otherwise each result would also carry the previous birth's.
        CaptureAvertissements::messages().clear();
        t.trace.astres.clear();
        t.trace.barres.clear();
        TabPalaisAnnexesType annexes;
        EffaceAstresTheme(t.astres, t.palais, annexes);
        for (int p = 1; p <= 12; ++p)
            t.palais(p).NomSecteur = t.noms.NomsPalais(PalaisSuivant(p, 1 - n.NumPalaisDestin));
        // The annual stars are placed after the chart, and the couples are listed last, from the
        // final state of the palaces.
        PlaceAstresTheme(t.chantier, n);
        PlaceAstresAnnuels(t.chantier, brancheEtude, troncEtude);
        const std::vector<CoupleAstres> couples =
            ListeCouplesAstres(t.astres, t.palais, t.cadres, t.astres.IndexCouleurCouple);

        QStringList r;
        r << Nombres(t.astres.PalaisAstre)
          << QStringLiteral("%1 %2 %3 %4")
                 .arg(t.astres.PalaisAstrePivot)
                 .arg(t.astres.PalaisAstre36)
                 .arg(t.astres.PalaisBarreCoupe)
                 .arg(t.astres.PalaisBarreNeant);
        for (int p = 1; p <= 12; ++p)
        {
            const TypePalais& R = t.palais(p);
            r << QStringLiteral("%1 %2 %3 | %4 | %5 | %6 | %7 | %8 | %9")
                     .arg(R.NbLignesGauche)
                     .arg(R.NbPrimaires)
                     .arg(R.NbLignesDroite)
                     .arg(Nombres(R.AstresSecondaires), Nombres(R.AnnuelsSecondaires),
                          Nombres(R.AstresPrimaires), Nombres(R.AstresTertiaires),
                          Nombres(R.AnnuelsTertiaires),
                          Nombres(R.BrillancesPrimaires) + QLatin1Char('/') +
                              Nombres(R.BrillancesSecondaires) + QLatin1Char('/') +
                              Nombres(R.BrillancesTertiaires));
        }
        for (const AstreInscrit& a : t.trace.astres)
        {
            const int valeurs[] = {a.palais,       a.astre,     static_cast<int>(a.colonne),
                                   a.ligne,        a.brillance, static_cast<int>(a.couleur),
                                   a.centre,       a.gras,      a.placementAnnuel,
                                   a.annuelEnCours};
            // Ten fields per inscribed star, followed by the top-left corner of its frame.
            r << Nombres(valeurs, 10) + QStringLiteral(" %1 %2").arg(a.cadre.X1).arg(a.cadre.Y1);
        }
        for (const auto& [palais, texte] : t.trace.barres)
            r << QStringLiteral("barre %1 %2").arg(palais).arg(texte);
        for (const CoupleAstres& c : couples)
            r << QStringLiteral("couple %1 %2 %3 %4 ")
                         .arg(c.astre)
                         .arg(c.partenaire)
                         .arg(c.indexCouleur)
                         .arg(c.couleur) +
                     Extremite(c.debut, t.astres, t.options) + QLatin1Char(' ') +
                     Extremite(c.fin, t.astres, t.options);
        // Warning texts are hashed too, so rewording one changes the frozen lines.
        r << CaptureAvertissements::messages();
        return r;
    }

    // Quatre cents naissances tirées au hasard, options comprises ; chaque ligne porte les
    // palais des 114 astres et l'empreinte de tout le reste.
    QStringList LignesCalculees()
    {
        // Held for the whole loop so that warnings are captured for every birth; ResultatsDe
        // clears them between births.
        CaptureAvertissements capture;
        Suite s;
        QStringList lignes;
        for (int i = 0; i < 400; ++i)
        {
            const int tronc = s.entre(1, 10);
            // The branch takes the trunk's parity, so only valid year pairs are drawn: trunk 3
            // gives 0 + 1 + 2k, one of 1, 3, …, 11, and k = 2 gives 5; an even trunk gives an even
            // branch.
            const int branche = ((tronc - 1) % 2) + 1 + 2 * s.entre(0, 5);
            NaissanceAstres n;
            n.NumCuc = s.entre(2, 6);
            n.JourChinNaissance = s.entre(1, 30);
            n.MoisChinNaissance = s.entre(1, 12);
            n.HeureChinNaissance = s.entre(1, 12);
            n.TroncAnnee = QString::fromLatin1(kTroncs[tronc - 1]);
            n.BrancheAnnee = QString::fromUtf8(kBranches[branche - 1]);
            n.NumBrancheAnnee = branche;
            n.qualitecosm = s.entre(0, 1) ? QStringLiteral("C") : QStringLiteral("I");
            n.NumPalaisDestin = s.entre(1, 12);
            n.NumPalaisMaturite = s.entre(1, 12);
            t.options.HeuresDarinko = s.entre(0, 3) == 0;
            t.options.AffBrillance = s.entre(0, 1);
            t.options.AffYinYang = s.entre(0, 2) == 0;
            t.options.AffFaste = s.entre(0, 1);
            t.options.Langue = s.entre(0, 1);
            // Rebuilt for each birth because the randomly drawn AffFaste option is passed to the
            // table construction.
            ConstruitTablesAstres(t.astres, t.options.AffFaste);
            const int brancheEtude = s.entre(1, 12);
            const int troncEtude = s.entre(1, 10);

            const QStringList r = ResultatsDe(n, brancheEtude, troncEtude);
            // SHA-1 of all result lines joined by newlines, kept as its first sixteen hex
            // characters.
            const QByteArray empreinte =
                QCryptographicHash::hash(r.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1)
                    .toHex()
                    .left(16);
            lignes << QStringLiteral("%1 %2 %3").arg(i).arg(r.value(0), QString::fromLatin1(empreinte));
        }
        return lignes;
    }

    // Loaded once in SetUp and reused by all four hundred births.
    ThemeEssai t;
};

} // namespace

TEST_F(AstresFiges, QuatreCentsNaissances)
{
    const QStringList calculees = LignesCalculees();
    VerifieResultatsFiges(kFichier, calculees);
}
