#pragma once

#include "chart/astres/PlacementAstres.h"
#include "platform/page/Document.h"
#include "support/OperationsPage.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>
#include <vector>

// Soutien commun des essais des astres : le chantier d'un thème sur des tables d'essai, un tracé
// qui enregistre ce qu'il reçoit, et la capture des avertissements du journal.

// Rectangles des palais sur la page du thème : l'anneau extérieur du carré de 4 × 4 cases.
inline Tableau<TypeCadre, 12> cadresDuTheme()
{
    const int cases[12][2] = {{3, 4}, {2, 4}, {1, 4}, {1, 3}, {1, 2}, {1, 1},
                              {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
    Tableau<TypeCadre, 12> cadres;
    for (int p = 1; p <= 12; ++p)
    {
        const double x = (cases[p - 1][0] - 1) * 25.0;
        const double y = (cases[p - 1][1] - 1) * 25.0;
        cadres(p) = TypeCadre{x, y, x + 25, y + 25};
    }
    return cadres;
}

// La naissance des mesures et des thèmes dessinés : Giáp Tý, homme, deuxième mois, treizième
// jour, heure Tỵ ; Destin à Tuất, Maturité à Thân, bureau du Feu.
inline theme::NaissanceAstres NaissanceGiapTi()
{
    theme::NaissanceAstres n;
    n.NumCuc = 6;
    n.JourChinNaissance = 13;
    n.MoisChinNaissance = 2;
    n.HeureChinNaissance = 6;
    n.TroncAnnee = QStringLiteral("GIAP");
    n.BrancheAnnee = QStringLiteral("TÎ");
    n.NumBrancheAnnee = 1;
    n.qualitecosm = QStringLiteral("C");
    n.NumPalaisDestin = 11;
    n.NumPalaisMaturite = 9;
    return n;
}

struct TraceEnregistree : theme::TraceAstres
{
    std::vector<theme::AstreInscrit> astres;
    std::vector<std::pair<int, QString>> barres;

    void ecritAstre(const theme::AstreInscrit& a) override { astres.push_back(a); }
    void ecritBarre(int palais, const QString& texte) override { barres.emplace_back(palais, texte); }
};

// Retient les avertissements émis pendant sa vie.
class CaptureAvertissements
{
public:
    CaptureAvertissements() { precedent_ = qInstallMessageHandler(&CaptureAvertissements::recoit); }
    ~CaptureAvertissements() { qInstallMessageHandler(precedent_); }
    static QStringList& messages()
    {
        static QStringList liste;
        return liste;
    }
    bool contient(const QString& morceau) const
    {
        for (const QString& m : messages())
            if (m.contains(morceau))
                return true;
        return false;
    }

private:
    static void recoit(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            messages().append(message);
    }
    QtMessageHandler precedent_ = nullptr;
};

// Un thème vide, prêt à recevoir des astres.
struct ThemeEssai
{
    TablesAstres astres;
    TabPalaisType palais;
    Tableau<TypeCadre, 12> cadres = cadresDuTheme();
    Options options;
    TablesNoms noms = TablesNoms::standard();
    TraceEnregistree trace;
    theme::ChantierAstres chantier{astres, palais, cadres, options, noms, &trace};

    ThemeEssai()
    {
        CaptureAvertissements::messages().clear();
        for (int n = 1; n <= TablesAstres::kNombre; ++n)
            definitAstre(n, QStringLiteral("TERTIAIRE"));
    }
    ThemeEssai(const ThemeEssai&) = delete;

    // Donne à l'astre n sa hiérarchie et sa nature dans le catalogue d'essai.
    void definitAstre(int n, const QString& hierarchie, const QString& nature = QStringLiteral("FASTE"))
    {
        astres.reference().fiches(n).numAstre = n;
        astres.reference().fiches(n).Hierarchie = hierarchie;
        astres.reference().fiches(n).Nature = nature;
        astres.NomsFrancaisAstres(n) = QStringLiteral("Astre %1").arg(n);
        astres.HierarchieAstres(n) = hierarchie;
    }
};
