// La fenêtre des caractéristiques sur un astre d'un thème dressé : une signification propre à
// certains palais ne se lit que là, et ailleurs la règle générale de l'astre parle à sa place.
#include "composition/ReferenceComposition.h"
#include "drawing/AidesTexte.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "platform/page/ui/VuePage.h"
#include "shared/VueTheme.h"
#include "support/NaissanceEssai.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <random>

using namespace inspecteur;

namespace
{

constexpr int kSoleil = 64;
constexpr int kPossessions = 4;

// Un texte tel qu'on le compare : blancs et apostrophes ramenés à une seule forme.
QString Compare(QString t)
{
    t.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    return t.simplified();
}

// Les phrases d'une règle, ses marques résolues pour le natif du thème.
QStringList Phrases(const Contexte& ctx, QString texte)
{
    static const QRegularExpression fin(QStringLiteral("(?<=[.!?…])\\s+"));
    QStringList phrases;
    for (const QString& p : dessin::RemplaceNomsAstres(ctx.vueTheme(), texte).split(fin, Qt::SkipEmptyParts))
        phrases << Compare(p);
    return phrases;
}

// Le palais (1 à 12) où se tient l'astre majeur natal, 0 s'il n'est pas dans le thème.
int PalaisDe(const Contexte& ctx, int astre)
{
    for (int p = 1; p <= 12; ++p)
        for (int rang = 1; rang <= 2; ++rang)
            if (ctx.palais.TabPalais(p).AstresPrimaires(rang) == astre)
                return p;
    return 0;
}

class AspectsAstrePalais : public ::testing::Test, public ProgrammeThemeEssai
{
protected:
    void SetUp() override
    {
        const Resultat<void> pret = prepare();
        ASSERT_TRUE(pret.ok()) << pret.erreur().detail.toStdString();
        const Resultat<void> serie = PrepareSerieDeThemes(*this);
        ASSERT_TRUE(serie.ok()) << serie.erreur().detail.toStdString();
        auto astres = plateforme::Recordset::ouvre(donnees.reference, QStringLiteral("ASTRES"));
        ASSERT_TRUE(astres.ok());
        ASTRES = std::move(astres).valeur();
        reference.litAuBesoin(
            [this](composition::ReferenceComposition& r)
            {
                auto lue = composition::ChargeReferenceComposition(donnees.reference);
                ASSERT_TRUE(lue.ok());
                r = std::move(lue).valeur();
            });
    }

    // Le texte que la fenêtre montre quand le pointeur passe sur le nom de l'astre.
    QString texteSousLePointeur(int astre)
    {
        const ZoneDessinee* zone = nullptr;
        for (const ZoneDessinee& z : ctx.theme.zones.zones)
            if (z.feuille == 1 && z.sorte == SorteZone::Astre && z.numero == astre)
                zone = &z;
        if (zone == nullptr)
        {
            ADD_FAILURE() << "l'astre " << astre << " n'est pas sur la page";
            return {};
        }
        page::VuePage vue(page);
        vue.resize(900, 700);
        Reglages reglages;
        FenetreCaracteristiques fenetre(reglages, {});
        fenetre.show();
        InspecteurPage inspecteur(vue, page, {ctx, reference, etat, ASTRES, donnees.HEXAGRAMMES},
                                  {[&] { return &fenetre; }, {}});
        const double largeur = page.PageWidth() - page.MarginLeft - page.MarginRight;
        const double hauteur = page.PageHeight() - page.MarginTop - page.MarginBottom;
        const QPointF centre = zone->boite.center();
        const QPointF surface = vue.surfaceDe(
            {0, page.MarginLeft + centre.x() * largeur / 100, page.MarginTop + centre.y() * hauteur / 100});
        vue.ensureVisible(surface.x(), surface.y());
        QMouseEvent deplacement(QEvent::MouseMove, surface, vue.widget()->mapToGlobal(surface), Qt::NoButton,
                                Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vue.widget(), &deplacement);
        EXPECT_EQ(fenetre.titre()->text(), ctx.astres.NomsFrancaisAstres(astre));
        return Compare(fenetre.texteDescription()->toPlainText());
    }

    plateforme::Recordset ASTRES;
    LueAuBesoin<composition::ReferenceComposition> reference;
    composition::EtatComposition etat;
};

TEST_F(AspectsAstrePalais, LaVarianteDUnPalaisNeSeLitQueLa)
{
    // La variante du Soleil aux Possessions et la règle générale qu'elle remplace, lues dans les
    // règles livrées.
    const composition::LigneAspect* variante = nullptr;
    const composition::LigneAspect* generale = nullptr;
    QSet<int> palaisVariante;
    for (const composition::LigneAspect& l : reference->aspects)
    {
        const QStringList jetons = l.combinaison.split(u',');
        if (l.TypeAspect != 2 || jetons.first() != QStringLiteral("S%1").arg(kPossessions) ||
            jetons.filter(QRegularExpression(QStringLiteral("^A"))) != QStringList{QStringLiteral("A64")})
            continue;
        if (jetons.contains(QStringLiteral("P0")))
            generale = &l;
        else
        {
            variante = &l;
            for (const QString& j : jetons.filter(QRegularExpression(QStringLiteral("^P"))))
                palaisVariante.insert(j.mid(1).toInt());
        }
    }
    ASSERT_TRUE(variante != nullptr && generale != nullptr);

    // Des naissances tirées jusqu'à trouver le Soleil aux Possessions dans un palais de la variante
    // et dans un autre. Chaque thème signale sa copie PDF non écrite.
    const CaptureAvertissements avertissements;
    std::mt19937 alea(20261215);
    bool vu[2] = {false, false}; // [dans un palais de la variante]
    for (int rang = 0; rang < 3000 && !(vu[0] && vu[1]); ++rang)
    {
        const int minutes = static_cast<int>(alea() % 1440);
        const int jours = static_cast<int>(alea() % 40000);
        const bool homme = alea() % 2 == 0;
        const NaissanceEssai naissance{homme,
                                       ValeurDate::depuis(1920, 1, 1).plusJours(jours).plusMinutes(minutes)};
        const Resultat<theme::AffichageTheme> dresse = DresseNaissance(*this, naissance);
        ASSERT_TRUE(dresse.ok()) << dresse.erreur().detail.toStdString();
        const int p = PalaisDe(ctx, kSoleil);
        if (p == 0 || SecteurDuPalais(ctx, p) != kPossessions || vu[palaisVariante.contains(p)])
            continue;
        const bool dansLaVariante = palaisVariante.contains(p);
        vu[dansLaVariante] = true;
        SCOPED_TRACE(QStringLiteral("naissance %1, Soleil au palais %2").arg(rang).arg(p).toStdString());
        ASSERT_TRUE(dresseAvecAstres().ok());
        const QString lu = texteSousLePointeur(kSoleil);
        const composition::LigneAspect& attendue = dansLaVariante ? *variante : *generale;
        const composition::LigneAspect& ecartee = dansLaVariante ? *generale : *variante;
        const QStringList attendues = Phrases(ctx, attendue.Description);
        EXPECT_TRUE(std::any_of(attendues.cbegin(), attendues.cend(),
                                [&](const QString& phrase) { return lu.contains(phrase); }))
            << "règle " << attendue.numaspect << " absente de : " << lu.toStdString();
        QStringList lues;
        for (const QString& phrase : Phrases(ctx, ecartee.Description))
            if (lu.contains(phrase))
                lues << phrase;
        EXPECT_TRUE(lues.isEmpty()) << "règle " << ecartee.numaspect
                                    << " lue : " << lues.join(u' ').toStdString();
    }
    EXPECT_TRUE(vu[0] && vu[1]) << "naissances trop rares dans les tirages";
}

} // namespace
