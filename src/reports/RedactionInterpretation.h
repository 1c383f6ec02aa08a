#pragma once

#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "reports/Interpretation.h"
#include "shared/Contexte.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <QString>
#include <QVariant>
#include <cstddef>
#include <vector>

// Réservé aux fichiers de l'interprétation (Interpretation*.cpp), qui se partagent la rédaction
// chapitre par chapitre ; les autres passent par Interpretation.h.
namespace rapports
{

inline QString nombre(int n)
{
    return QString::number(n);
}

// Une écriture en cours : la page, ce qu'elle lit, la progression et l'abandon.
class Redaction
{
public:
    Redaction(page::ControlePage& page, SourcesInterpretation sources, const ChoixChapitres& choix,
              SuiviInterpretation& suivi)
        : page_(page), s_(sources), ctx_(sources.ctx), choix_(choix), suivi_(suivi)
    {
    }

    FinInterpretation ecrit();

private:
    // Fixe la barre (jamais au-delà de 100) et dit si l'écriture doit continuer.
    // La barre montre la partie entière ; l'uranologie l'avance par dixièmes.
    bool progression(double valeur);
    bool avance() { return progression(valeur_ + 1); }
    uranologie::ProgressionUranologie progressionUranologie();
    bool annulee() const { return suivi_.annulee && suivi_.annulee(); }

    void reserveSommaire();
    void noteChapitre(const QString& titre, bool sousTitre = false);
    int pageDuChapitre(std::size_t i) const;
    void ecritSommaire();
    void ecritIntroduction();
    bool ecritSignes();
    void placeImageSigne(bool compagnon, double y);
    void ecritYiKing();
    void ecritElements();
    void ecritTerrain();
    QString blocRelation(int sorte, const QString& A, const QString& B, int mode, const QString& gauche,
                         const QString& droite, const QString& finLibelle, const QString& cloture);
    QString lignesAstresDecennie();
    bool ecritSecteurs();
    void ecritCase(int numCase, const CaseSecteur& c);
    QString texteBarres(int P, const QString& nom);
    void ecritPrimaire(int n, int P);
    void ecritSecondaires(int P, bool tertiaires);
    bool ecritCircuits();
    QString remarqueCircuit(int n, int P) const;

    QString marque(QString texte) { return dessin::MarqueNomsAstresRtf(ctx_.vueTheme(), texte); }
    // Un texte de l'astre n lu dans le palais P (conditions, côtés des axes).
    QString lis(const QString& texte, int n, int P)
    {
        return composition::LisDansPalais(ctx_.vueTheme(), s_.reference, s_.etat, texte,
                                          {composition::SourceTexte::Sorte::Fiche, n}, P);
    }
    // La fiche de l'astre n (Decription ou DescMeta) lue dans le palais P.
    QString ficheDansPalais(int n, int P, bool meta)
    {
        if (n < 1 || n > TablesAstres::kNombre)
            return {};
        const composition::FicheAstreComposition& f = s_.reference.astres(n);
        return lis(meta ? f.DescMeta : f.Decription, n, P);
    }
    QString nomAstre(int n) const
    {
        return ctx_.options.Langue ? ctx_.astres.NomsChinoisAstres(n) : ctx_.astres.NomsFrancaisAstres(n);
    }
    QString marqueBrillance(int n, int P) const;
    const FicheAstre* fiche(int n) const
    {
        return n >= 1 && n <= TablesAstres::kNombre ? &ctx_.astres.reference().fiches(n) : nullptr;
    }
    QString elementAstre(int n) const
    {
        const FicheAstre* f = fiche(n);
        return f ? f->Element.trimmed() : QString();
    }

    page::ControlePage& page_;
    SourcesInterpretation s_;
    Contexte& ctx_;
    const ChoixChapitres& choix_;
    SuiviInterpretation& suivi_;
    double valeur_ = 0;
    bool coupeCommentee_ = false;
    bool neantCommentee_ = false;
    QString palaisCoupe_;
    QString palaisNeant_;

    // La table des matières : sa feuille, réservée après la page de garde, et la hauteur où ses
    // lignes commencent ; puis chaque chapitre écrit, avec l'endroit de la page (feuille depuis 1,
    // opération) où son titre a commencé de s'écrire.
    struct Chapitre
    {
        QString titre;
        bool sousTitre = false;
        int feuille = 0;
        std::size_t operation = 0;
    };
    int feuilleSommaire_ = 0;
    double hautSommaire_ = 0;
    std::vector<Chapitre> chapitres_;
};

} // namespace rapports
